#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1001: asks for the player information, naming the stored display name and avatar.
class CmdSendGetPlayerInfo : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kPlayerInfo;
    CmdSendGetPlayerInfo(const std::string& userName, int32_t avatarId);
    void putData();

    std::string userName;
    int32_t avatarId;
};

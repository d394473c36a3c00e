#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8400: one lobby chat line.
class CmdReceiveChatAll : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kLobbyChat;
    CmdReceiveChatAll(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string name;
    std::string text;
    int32_t value = 0;
};

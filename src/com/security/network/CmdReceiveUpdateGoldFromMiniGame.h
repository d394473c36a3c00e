#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1020: a player's money after a mini-game win.
class CmdReceiveUpdateGoldFromMiniGame : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kGoldFromMiniGame;
    CmdReceiveUpdateGoldFromMiniGame(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t userId = 0;
    int64_t money = 0;
};

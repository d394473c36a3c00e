#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3019 to the server: the player's action.
class CmdSendPokerPlayerAction : public CPacket {
public:
    CmdSendPokerPlayerAction();
    // Writes the action tag and the money, then packs.
    void putData();

    int actionTag = 0;  // 0 to 7
    int32_t money = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 2103 from the lobby: join a Poker table at a bet level with a buy-in.
class CmdSendPokerJoinRoom : public CPacket {
public:
    CmdSendPokerJoinRoom();
    // Writes bet-level index, buy-in and the automatic top-up flag, then packs.
    void putData();

    int betIndex = 0;
    int32_t buyIn = 0;
    bool autoTopUp = false;
};

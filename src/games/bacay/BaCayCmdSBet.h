#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3303 to the server: the player's bet.
class BaCayCmdSBet : public CPacket {
public:
    BaCayCmdSBet();
    // Writes the bet, then packs.
    void putData();

    int64_t bet = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3304: a bet was placed, the player's or another's.
class XocDiaReceiveBet : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int chair = -1;
    int32_t bettorTotal = 0;  // on the door, after this bet
    int door = -1;
    int chip = 0;  // index in the chip bar
    int64_t tableTotal = 0;
};

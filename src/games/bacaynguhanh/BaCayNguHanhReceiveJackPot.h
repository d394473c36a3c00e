#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

namespace bcnh {

// 30012: a door won the jackpot; the amount is the player's share (0 when none).
class BaCayNguHanhReceiveJackPot : public CPacket {
public:
    BaCayNguHanhReceiveJackPot(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int door = -1;
    int32_t amount = 0;
    int32_t jackpot = 0;
    int32_t gold = 0;
};

}  // namespace bcnh

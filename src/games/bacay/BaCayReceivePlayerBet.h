#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3303: a seat placed its bet.
class BaCayReceivePlayerBet : public CPacket {
public:
    BaCayReceivePlayerBet(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int64_t bet = 0;
    int chair = 0;
};

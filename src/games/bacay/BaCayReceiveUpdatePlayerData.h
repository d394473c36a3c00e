#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3306: the server's gold of a seat.
class BaCayReceiveUpdatePlayerData : public CPacket {
public:
    BaCayReceiveUpdatePlayerData(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int64_t gold = 0;
};

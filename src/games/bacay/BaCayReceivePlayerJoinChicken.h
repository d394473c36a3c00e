#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3302: a seat joined the chicken pot.
class BaCayReceivePlayerJoinChicken : public CPacket {
public:
    BaCayReceivePlayerJoinChicken(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int64_t chickenPot = 0;  // after joining
};

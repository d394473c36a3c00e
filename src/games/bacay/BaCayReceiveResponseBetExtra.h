#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3307: a seat answered a side-bet invitation.
class BaCayReceiveResponseBetExtra : public CPacket {
public:
    BaCayReceiveResponseBetExtra(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    bool accepted = false;
    int level = 0;  // 0 or 1; only an accepted answer carries it
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3300: a seat invites the player to a side bet.
class BaCayReceiveInviteBetExtra : public CPacket {
public:
    BaCayReceiveInviteBetExtra(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t level = 0;  // index into the side-bet levels
    int chair = 0;      // of the inviting seat
};

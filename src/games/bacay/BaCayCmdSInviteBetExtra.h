#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3300 to the server: invite a seat to a side bet.
class BaCayCmdSInviteBetExtra : public CPacket {
public:
    BaCayCmdSInviteBetExtra();
    // Writes the level and the invited chair, then packs.
    void putData();

    int32_t level = 0;  // index into the side-bet levels
    int chair = 0;      // invited
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3307 to the server: the answer to a side-bet invitation.
class BaCayCmdSResponseInviteBetExtra : public CPacket {
public:
    BaCayCmdSResponseInviteBetExtra();
    // Writes the answer and the inviting chair, then packs.
    void putData();

    bool accept = true;  // the client only sends acceptances
    int32_t chair = 0;   // of the inviting seat
};

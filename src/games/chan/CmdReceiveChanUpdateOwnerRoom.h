#pragma once

#include "com/security/network/CPacket.h"

// 3011: the room has a new owner.
class CmdReceiveChanUpdateOwnerRoom : public CPacket {
public:
    CmdReceiveChanUpdateOwnerRoom(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
};

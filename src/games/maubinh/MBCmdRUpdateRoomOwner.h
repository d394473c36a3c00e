#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3011: the table has a new owner.
class MBCmdRUpdateRoomOwner : public CPacket {
public:
    MBCmdRUpdateRoomOwner(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int ownerChair = 0;
};

#pragma once

#include "com/security/network/CPacket.h"

// 3011 at a Sam table: the new room owner's chair as one byte.
class SAMCmdRNewOwner : public CPacket {
public:
    SAMCmdRNewOwner(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData();

    int ownerChair = 0;
};

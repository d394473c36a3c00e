#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3016: a chair has sent its arrangement.
class MBCmdRReady : public CPacket {
public:
    MBCmdRReady(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
};

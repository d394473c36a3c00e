#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3017: a chair has taken its arrangement back.
class MBCmdRUnReady : public CPacket {
public:
    MBCmdRUnReady(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
};

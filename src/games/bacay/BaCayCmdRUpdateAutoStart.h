#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3012: the automatic start count-down.
class BaCayCmdRUpdateAutoStart : public CPacket {
public:
    BaCayCmdRUpdateAutoStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    bool unusedFlag = false;
    int32_t seconds = 0;  // before the automatic start
};

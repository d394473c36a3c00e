#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3025: the chi about to be compared.
class MBCmdRShowChiIndex : public CPacket {
public:
    MBCmdRShowChiIndex(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chiIndex = 0;  // 1 to 3; 4 and above ends the comparison; 0 does nothing
};

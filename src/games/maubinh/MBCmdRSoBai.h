#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3023: the money of a comparison of hands.
class MBCmdRSoBai : public CPacket {
public:
    MBCmdRSoBai(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int kind = 0;                // 1: comparison of hands
    std::vector<int64_t> money;  // by chair
};

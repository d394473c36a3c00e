#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3019: one chi of two chairs compared.
class MBCmdRCompareChi : public CPacket {
public:
    MBCmdRCompareChi(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int64_t money = 0;
    int chiIndex = 0;  // 1 to 3; 4 clears the comparison marks
    int chairA = 0;
    int chairB = 0;
    int outcome = 0;  // of A against B, a signed factor
};

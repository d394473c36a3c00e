#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3020: one chair scoops all three chi.
class MBCmdRXapBai : public CPacket {
public:
    MBCmdRXapBai(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    std::vector<int64_t> money;  // by chair
    int32_t chair = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3021: the money change of every chair.
class MBCmdRSummary : public CPacket {
public:
    MBCmdRSummary(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    std::vector<int64_t> changes;  // by chair
};

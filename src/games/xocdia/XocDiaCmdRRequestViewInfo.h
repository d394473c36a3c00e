#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3101: the running round for a viewer; nothing follows unless the first byte is 1.
class XocDiaCmdRRequestViewInfo : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int ok = 0;
    std::vector<bool> chairFlags;
    std::vector<int> doors;
    std::vector<int32_t> totals;  // on each of doors
    int phase = 0;
    int32_t seconds = 0;
};

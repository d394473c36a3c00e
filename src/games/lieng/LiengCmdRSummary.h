#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3021: each chair's money after the hand.
class LiengCmdRSummary : public CPacket {
public:
    LiengCmdRSummary(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    std::vector<int64_t> money;  // by chair
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3023: the winner and each chair's hand kind.
class LiengCmdResultPoint : public CPacket {
public:
    LiengCmdResultPoint(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    struct Entry {
        int32_t chair = 0;
        int32_t handKind = 0;
    };
    int32_t winnerChair = 0;
    std::vector<Entry> entries;  // at most one per chair
};

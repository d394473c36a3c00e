#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/bacaynguhanh/st_BCNHSlotScore.h"

namespace bcnh {

// 30004: the round's cards, scores and win flags, and the histories after it.
class CmdRGameResult : public CPacket {
public:
    CmdRGameResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    std::vector<std::vector<int32_t>> cards;  // per door 0 to 5
    std::vector<st_BCNHSlotScore> scores;
    std::vector<std::vector<bool>> histories;
    std::vector<int32_t> extraList;  // carried, unused here
    int32_t extraValue = 0;          // carried, unused here
};

}  // namespace bcnh

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "minigames/minipoker/MPRecords.h"

// 8725: the ranking of big wins.
class MP_ReceiveRank : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kMiniPokerRank;
    MP_ReceiveRank(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count is out of range.
    bool readData();

    std::vector<st_MP_Rank> rows;
};

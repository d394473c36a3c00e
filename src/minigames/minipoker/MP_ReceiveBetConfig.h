#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "minigames/minipoker/MPRecords.h"

// 8723: the payout table and the bet levels. Every count is read whole and checked against
// what the body holds, so a count above 255 is neither cut to its low byte nor read past the end.
class MP_ReceiveBetConfig : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kMiniPokerBetConfig;
    MP_ReceiveBetConfig(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count is out of range (negative or more than the body holds).
    bool readData();

    std::vector<st_MP_Config> rows;
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "minigames/minipoker/MPRecords.h"

// 8723: the payout table and the bet levels. Only the low byte of each count is used: the
// row and list counts as 0 to 255, the card count as a signed byte.
class MP_ReceiveBetConfig : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kMiniPokerBetConfig;
    MP_ReceiveBetConfig(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count is out of range (a negative card count).
    bool readData();

    std::vector<st_MP_Config> rows;
};

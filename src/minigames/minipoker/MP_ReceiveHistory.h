#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "minigames/minipoker/MPRecords.h"

// 8721: the player's spin history.
class MP_ReceiveHistory : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kMiniPokerHistory;
    MP_ReceiveHistory(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count is out of range.
    bool readData();

    std::vector<st_MP_History> rows;
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3101: the table as a watching player sees it.
class LiengCmdRViewInfo : public CPacket {
public:
    LiengCmdRViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or a chair holds more than three
    // cards. The by-chair lists keep their first six entries.
    bool readData();

    int phase = 0;  // 3 results shown
    int32_t unusedInt = 0;
    std::vector<bool> inHand;     // by chair
    std::vector<int32_t> states;  // by chair: 1 folded, 2 followed, 3 raised
    std::vector<int64_t> bets;    // by chair
    int64_t pot = 0;
    int32_t winnerChair = 0;
    std::vector<std::vector<LiengCardLogic>> cards;  // by chair; a face-down card has id 0
};

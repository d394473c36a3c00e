#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/poker/PokerPot.h"

// 3100: the hand as a watching player sees it.
class CmdReceivePokerRequestViewInfo : public CPacket {
public:
    CmdReceivePokerRequestViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or a card list is longer than its hand.
    // The by-chair lists keep their first five entries.
    bool readData();

    PokerPotSummary summary;
    int phase = 0;  // 2 showdown
    int32_t unusedInt = 0;
    int64_t currentPot = 0;
    std::vector<bool> holdsCards;             // by chair
    std::vector<int> actions;                 // by chair; 1 folded
    std::vector<int64_t> unusedLongs;         // by chair
    std::vector<std::vector<int>> holeCards;  // by chair; ids outside 0..51 face down
    std::vector<int> boardCards;
    int dealerChair = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/poker/PokerPot.h"

// Hole cards a chair shows at the showdown.
struct st_PokerShownCards {
    int chair = 0;
    int card1 = -1;
    int card2 = -1;
};

// 3021: the showdown: the pots and their winners, the shown hole cards, the board, the chips.
class CmdReceivePokerSummary : public CPacket {
public:
    CmdReceivePokerSummary(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or a card list is longer than its hand.
    bool readData();

    PokerPotSummary summary;
    std::vector<st_PokerShownCards> shownCards;
    std::vector<int> boardCards;
    std::vector<int64_t> tableChips;  // by chair
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/poker/PokerPot.h"
#include "games/table/st_PlayerFull.h"

// 3900: the whole table after a reconnection.
class CmdReceivePokerTableReconnect : public CPacket {
public:
    CmdReceivePokerTableReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit, a card list is longer than its hand, or
    // the seat statuses and the players do not describe the same chairs. The by-chair lists keep
    // their first five entries.
    bool readData();

    PokerPotSummary summary;             // pots carry their hand kind and winners only
    std::vector<int> statuses;           // by chair
    std::vector<int32_t> actions;        // by chair; 1 folded
    std::vector<st_PlayerFull> players;  // by chair; money is the table chips, second money the gold
    int unusedByte = 0;
    int64_t tableBet = 0;
    int32_t tableNumber = 0;
    int phase = 0;  // 1 a hand is running, 2 at its showdown
    int roomByte = 0;
    int ownerChair = 0;
    int roomByte2 = 0;
    int myChair = 0;
    std::vector<bool> unusedFlags;
    std::vector<std::vector<int>> holeCards;  // by chair; ids outside 0..51 face down
    std::vector<int> boardCards;
    std::vector<int64_t> unusedLongs;
    int64_t currentPot = 0;
    int dealerChair = 0;
};

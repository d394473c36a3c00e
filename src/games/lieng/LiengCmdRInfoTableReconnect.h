#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"
#include "games/table/st_PlayerFull.h"

// 3900: the whole table after a reconnection.
class LiengCmdRInfoTableReconnect : public CPacket {
public:
    LiengCmdRInfoTableReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit, a hand holds more than three cards,
    // or the statuses, the players and the hands do not describe the same chairs. The by-chair
    // lists keep their first six entries.
    bool readData();

    std::vector<int> statuses;           // by chair
    std::vector<int32_t> states;         // by chair; -1 none
    std::vector<st_PlayerFull> players;  // by chair
    int unusedByte = 0;
    int64_t bet = 0;
    int32_t tableNumber = 0;
    int phase = 0;  // 2 betting, 3 results
    int roomByte = 0;
    int ownerChair = 0;
    int roomByte2 = 0;
    int myChair = 0;
    std::vector<bool> unusedFlags;
    std::vector<std::vector<LiengCardLogic>> cards;  // one per player; a face-down card has id 0
    std::vector<int64_t> bets;                       // by chair
    int64_t pot = 0;
};

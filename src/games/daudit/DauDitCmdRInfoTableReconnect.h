#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/daudit/st_DauDitDeckInfo.h"
#include "games/daudit/st_DauDitRowResults.h"
#include "games/table/st_PlayerFull.h"

// 3900: the whole table after a reconnection.
class DauDitCmdRInfoTableReconnect : public CPacket {
public:
    DauDitCmdRInfoTableReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit, or the seat statuses and the players
    // do not describe the same chairs.
    bool readData();

    std::vector<int> statuses;           // by chair
    std::vector<st_PlayerFull> players;  // by chair
    int unusedByte = 0;
    int64_t tableBet = 0;
    int32_t tableNumber = 0;
    int phase = 0;  // 1 running, 2 just ended
    int roomValueA = 0;
    int unusedByte2 = 0;
    int roomValueB = 0;
    int myChair = 0;
    int bankerChair = 0;
    int option = 0;
    int64_t pot = 0;
    bool optionChosen = false;
    int stage = 0;
    int32_t secondsLeft = 0;
    std::vector<st_DauDitDeckInfo> decks;
    bool hasResults = false;
    st_DauDitRowResults results;
    std::vector<int> ownNumbers;  // at most a row
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/bacay/st_BaCayDeckInfo.h"
#include "games/table/st_PlayerFull.h"

// 3900: the whole table after a reconnection.
class BaCayCmdRInfoTableReconnect : public CPacket {
public:
    BaCayCmdRInfoTableReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit, a hand is not three cards, or the
    // seat statuses and the players do not describe the same chairs.
    bool readData();

    std::vector<int> statuses;           // by chair
    std::vector<st_PlayerFull> players;  // by chair
    int unusedByte = 0;
    int64_t tableBet = 0;
    int32_t tableNumber = 0;
    int handPhase = 0;  // 1 running, 2 just ended, otherwise none
    int unusedBytes[3] = {0, 0, 0};
    int myChair = 0;
    int bankerChair = 0;
    int stage = 0;
    int32_t secondsLeft = 0;
    int64_t chickenPot = 0;
    std::vector<st_BaCayDeckInfo> decks;
    std::vector<int> ownCards;  // none or three; ids above 51 face down
    std::vector<int64_t> sideBetLevels;
};

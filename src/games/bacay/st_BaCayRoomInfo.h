#pragma once

#include <cstdint>
#include <vector>

#include "games/bacay/BaCayCommandIds.h"

// The room's money settings and banker (3309).
struct st_BaCayRoomInfo {
    int bankerChair = BaCayTable::kBankerUnknown;  // 255 after the banker left
    int32_t minimumBet = 0;
    int32_t maximumBet = 0;
    int32_t betCap = 0;  // this hand's upper limit; every 3014 replaces it
    int32_t chickenStake = 0;
    int32_t taxPercent = 0;   // 0..255
    int32_t goldDivisor = 0;  // a bet may not exceed the gold divided by this
    int32_t spare = 0;
    std::vector<int64_t> sideBetLevels;
};

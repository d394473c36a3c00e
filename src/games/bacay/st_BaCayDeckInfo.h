#pragma once

#include <cstdint>
#include <vector>

// One seat as the view-info and reconnection packets describe it.
struct st_BaCayDeckInfo {
    int32_t chair = 0;
    bool cardsShown = false;
    std::vector<int> cards;  // three ids; face down (55) when not shown
    bool hasBet = false;
    int64_t bet = 0;  // valid when hasBet
    bool inChickenPot = false;
    int32_t sideBetStatus = 0;  // 0 to 4
    int32_t sideBetLevel = -1;  // index into the side-bet levels, -1 none
};

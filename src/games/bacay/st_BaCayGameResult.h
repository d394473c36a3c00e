#pragma once

#include <cstdint>

// One seat's result of a hand (3312) or of its side bets (3308).
struct st_BaCayGameResult {
    int32_t chair = 0;
    bool won = false;
    int32_t points = 0;  // 3312 only
    int64_t amount = 0;
    int multiplier = 0;
};

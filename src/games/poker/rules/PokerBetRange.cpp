/*
 * Computes slider limits and a start value that has already passed through clamp.
 */
#include "games/poker/rules/PokerBetRange.h"

#include <algorithm>

PokerBetRange PokerBetRange::betSlider(int64_t minBet, int64_t maxBet, int64_t allIn) {
    PokerBetRange r;
    r.top = allIn > 0 ? allIn : (maxBet >= 1 ? maxBet : 0);
    r.bottom = minBet;
    r.start = r.clamp(minBet);
    return r;
}

PokerBetRange PokerBetRange::buyIn(int64_t minimum, int64_t maximum, int64_t gold) {
    PokerBetRange r;
    r.bottom = minimum;
    r.top = std::min(maximum, gold);
    // Limits 100 and 1000 with gold 300 give top 300 and start 150.
    r.start = r.clamp(std::min(gold, r.top / 2));
    return r;
}

int64_t PokerBetRange::clamp(int64_t value) const {
    if (value > top) value = top;
    // Tested last, so bottom wins over a lower top.
    if (value < bottom) value = bottom;
    return value;
}

#pragma once

#include <cstdint>

// The amounts a Poker slider runs over: the bet slider of a turn and the buy-in slider.
// Values stay 64-bit; a slider keeps every value inside [bottom, top].
class PokerBetRange {
public:
    int64_t bottom = 0;
    int64_t top = 0;
    int64_t start = 0;

    // The bet slider: the top is the all-in amount when there is one, else the maximum bet when
    // it is 1 or more, else 0; the bottom is the minimum bet.
    static PokerBetRange betSlider(int64_t minBet, int64_t maxBet, int64_t allIn);
    // The buy-in: from the minimum to the lower of the maximum and the gold, starting at the
    // lower of the gold and half that maximum.
    static PokerBetRange buyIn(int64_t minimum, int64_t maximum, int64_t gold);

    // The value kept inside the range; a range whose top is below its bottom holds the bottom.
    int64_t clamp(int64_t value) const;
    // Plus and minus: one step up, not above the top; one step down, not below the bottom.
    int64_t plus(int64_t value, int64_t step) const { return clamp(value + step); }
    int64_t minus(int64_t value, int64_t step) const { return clamp(value - step); }
};

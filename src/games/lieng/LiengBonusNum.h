#pragma once

#include <cstdint>

#include "ui/BonusNum.h"

// The glyph number of the hand-comparison tables: the same glyphs as BonusNum, with neighbouring
// glyphs overlapping (5 units for money, 4 for count-down digits). A widget shows one number for
// its whole life.
class LiengBonusNum : public BonusNum {
public:
    static constexpr int kMoneyOverlap = 5;
    static constexpr int kCountDownOverlap = 4;

    // "+1.234.567" in the plus glyphs for 1 or more, else "-2.500" in the lose glyphs; 0 is "-0".
    static LiengBonusNum* createBonusNum(int64_t value);
    // Unsigned digits in the count-down glyphs (values below 1000: there is no dot glyph).
    static LiengBonusNum* createCountDownNum(int64_t value, int overlap = kCountDownOverlap);

    using BonusNum::init;
    bool init(int64_t value);
    bool initCountDown(int64_t value, int overlap = kCountDownOverlap);
    void setNum(int64_t value);

    const char* typeName() const override { return "LiengBonusNum"; }
};

#pragma once

#include <cstdint>

#include "games/lieng/LiengBonusNum.h"

// The DauDit seats' glyph number: the hand tables' money number, and a seat's score in the
// plus glyphs with no sign and no overlap.
class DauDitBonusNum : public LiengBonusNum {
public:
    static DauDitBonusNum* createScore(int64_t value);

    using LiengBonusNum::init;
    // |value| in the plus digits, side by side.
    bool initScore(int64_t value);

    const char* typeName() const override { return "DauDitBonusNum"; }
};

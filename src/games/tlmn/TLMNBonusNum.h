#pragma once

#include <cstdint>

#include "ui/BonusNum.h"

// Signed money amounts of the Tien Len table in glyph pictures: the glyph number every table
// shares, under the name the Tien Len screens use.
class TLMNBonusNum {
public:
    // "+1.500" in the positive glyphs, "-1.500" in the negative ones, 0 as the negative "0".
    static BonusNum* createTLMNBonusNum(int64_t amount) { return BonusNum::createBonusNum(amount); }
};

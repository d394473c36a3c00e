#pragma once

#include <cstdint>

#include "ui/BonusNum.h"

// Signed money amounts of the Sam table in glyph pictures: the glyph number every table shares.
class SAMBonusNum {
public:
    static BonusNum* createSAMBonusNum(int64_t amount) { return BonusNum::createBonusNum(amount); }
};

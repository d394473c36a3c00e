#pragma once

#include <cstdint>

#include "ui/BonusNum.h"

// The glyph number of the seated xoc dia and Ba Cay Ngu Hanh tables: money with a sign,
// neighbouring glyphs overlapping by 5, and count-down digits overlapping by 10.
class XocDiaBonusNum : public BonusNum {
public:
    static constexpr int kMoneyOverlap = 5;
    static constexpr int kCountDownOverlap = 10;

    // "+1.500" in the plus glyphs above 0, else "-…" in the lose glyphs (0 is "-0").
    static XocDiaBonusNum* createBonusNum(int64_t value);
    static XocDiaBonusNum* createCountDownNum(int64_t value);
    const char* typeName() const override { return "XocDiaBonusNum"; }
    void setNum(int64_t value);

private:
    bool initCountDown(int64_t value);
};

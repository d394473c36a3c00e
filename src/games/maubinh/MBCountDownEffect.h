#pragma once

#include "games/lieng/LiengCountDownEffect.h"

// The Mau Binh table's own count-down: the shared one, showing nothing until its first tick and
// drawing its digits closer together. The table uses the shared one.
class MBCountDownEffect : public LiengCountDownEffect {
public:
    static constexpr int kDigitOverlap = 10;

    static MBCountDownEffect* create();
    const char* typeName() const override { return "MBCountDownEffect"; }

protected:
    bool showsAtStart() const override { return false; }
    eng::Node* createNumber(int value) const override;
};

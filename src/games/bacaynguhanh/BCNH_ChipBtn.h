#pragma once

#include "games/baucua/BC_ChipBtn.h"

// A chip of the Ba Cay Ngu Hanh bar: the Bau Cua chip with only its glow when selected, resting
// a little lower when not.
class BCNH_ChipBtn : public BC_ChipBtn {
public:
    static constexpr float kRestY = -25;

    static BCNH_ChipBtn* create(int index, eng::Ref* target, eng::SEL_MenuHandler selector, float labelSize);
    using BC_ChipBtn::init;
    bool init(int index, eng::Ref* target, eng::SEL_MenuHandler selector, float labelSize);
    const char* typeName() const override { return "BCNH_ChipBtn"; }
};

#pragma once

#include "games/baucua/BC_ChipBtn.h"

namespace eng {
class Sprite;
}

// A chip of the seated xoc dia bar: "game/xocdia/chip%d.png" by its index, an arrow under it
// while selected. It stands on the bar by its bottom edge and rises when selected; the value
// label stays at one height of the bar.
class XocDiaChipBtn : public BC_ChipBtn {
public:
    static constexpr float kSelectedY = 100;
    static constexpr float kUnselectedY = 70;
    static constexpr float kLabelBarY = 50;

    static XocDiaChipBtn* create(int index, eng::Ref* target, eng::SEL_MenuHandler selector);
    using BC_ChipBtn::init;
    // The label's size comes last, as the base's, so this one takes the base's place.
    bool init(int index, eng::Ref* target, eng::SEL_MenuHandler selector, float labelSize);
    const char* typeName() const override { return "XocDiaChipBtn"; }

    // Selected: yellow label, arrow shown, opaque, up at y 100; else white, no arrow, opacity 100,
    // down at y 70. The moves take 0.2 s.
    void setSelected(bool selected) override;

    eng::Sprite* getArrow() const { return m_arrow; }

private:
    eng::Sprite* m_arrow = nullptr;
};

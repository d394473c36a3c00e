#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/MenuItemSprite.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// One chip of the chip bar: its picture, the value the server gave it, and a glow and pointer
// while it is the selected chip.
class BC_ChipBtn : public eng::MenuItemSprite {
public:
    static constexpr float kSelectedY = 0;
    static constexpr float kUnselectedY = -20;

    static BC_ChipBtn* create(int index, eng::Ref* target, eng::SEL_MenuHandler selector,
                              float labelSize = 20);
    using eng::MenuItemSprite::init;
    bool init(int index, eng::Ref* target, eng::SEL_MenuHandler selector, float labelSize = 20);
    const char* typeName() const override { return "BC_ChipBtn"; }

    int getIndex() const { return m_index; }
    // Shows the value in the money format.
    void setBetValue(int64_t value);
    int64_t getBetValue() const { return m_value; }
    // Selected: glow and pointer shown, the chip raised to y = 0; else hidden and lowered.
    virtual void setSelected(bool selected);
    bool isChipSelected() const { return m_chosen; }

    eng::Label* getValueLabel() const { return m_label; }

protected:
    // The picture (pressed look tinted grey) and the value label at its centre.
    bool initChip(int index, const std::string& picture, eng::Ref* target, eng::SEL_MenuHandler selector,
                  float labelSize);
    void setChosen(bool chosen) { m_chosen = chosen; }
    // A bar of another table: where an unselected chip rests, and no pointer over the chosen one.
    void setRestY(float y) { m_restY = y; }
    void removePointer();

private:
    int m_index = 0;
    int64_t m_value = 0;
    bool m_chosen = false;
    float m_restY = kUnselectedY;
    eng::Label* m_label = nullptr;
    eng::Sprite* m_glow = nullptr;
    eng::Sprite* m_pointer = nullptr;
};

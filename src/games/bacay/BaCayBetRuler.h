#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

namespace eng {
class Label;
class Menu;
class MenuItem;
class Slider;
class Sprite;
}  // namespace eng
class BaCayController;

// The vertical bet slider with its confirm button. With n levels the slider runs from 0 to
// n + 3 and settles only on 2 .. n + 1, which map to levels 0 .. n - 1; the confirm button
// sends the level under the thumb as the bet.
class BaCayBetRuler : public eng::Layer {
public:
    static constexpr int kTouchPriority = -9030;

    static BaCayBetRuler* create(BaCayController* controller);
    bool init() override;
    const char* typeName() const override { return "BaCayBetRuler"; }

    void setVisible(bool visible) override;
    void setBets(const std::vector<int64_t>& levels);
    const std::vector<int64_t>& getBets() const { return m_levels; }
    void gotoIdx(int value);
    // The level the thumb is on, 0 when there are none.
    int selectedIndex() const;
    int64_t selectedBet() const;
    eng::Vec2 locationForValue(int value) const;
    // The confirm button: sends the selected level.
    void onConfirm(eng::Ref* sender);
    void onValueChanged(eng::Ref* sender);

    eng::Slider* getSlider() const { return m_slider; }
    eng::Label* getMoneyLabel() const { return m_money; }
    eng::MenuItem* getConfirmButton() const { return m_confirm; }

private:
    eng::Sprite* m_frame = nullptr;
    eng::Label* m_money = nullptr;
    std::vector<int64_t> m_levels;
    eng::Slider* m_slider = nullptr;
    BaCayController* m_controller = nullptr;
    eng::MenuItem* m_confirm = nullptr;
    eng::Menu* m_menu = nullptr;
};

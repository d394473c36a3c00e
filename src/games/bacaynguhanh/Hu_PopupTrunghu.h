#pragma once

#include <cstdint>

#include "engine/scene/LayerColor.h"

namespace eng {
class Label;
class Menu;
class Sprite;
}  // namespace eng

// The popup of the player's jackpot win at a Ba Cay Ngu Hanh table: the amount on a panel over a
// dimmed screen that takes every touch; it goes by its buttons or by itself 10 s after it shows.
class Hu_PopupTrunghu : public eng::LayerColor {
public:
    static constexpr float kAutoHide = 10;
    static constexpr int kTouchPriority = -10003;

    static Hu_PopupTrunghu* create();
    bool init() override;
    const char* typeName() const override { return "Hu_PopupTrunghu"; }

    void setGoldGa(int64_t amount);
    void show();
    // The popup takes itself away (show() calls it after kAutoHide seconds).
    void AutuHidePopup();
    void onclickNhan(eng::Ref* sender);
    void onClose(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    int64_t getAmount() const { return m_amount; }
    eng::Label* getAmountLabel() const { return m_label; }
    eng::Sprite* getPanel() const { return m_panel; }

private:
    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::Label* m_label = nullptr;
    int64_t m_amount = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class Label;
class MenuItemSprite;
class Slider;
}  // namespace eng

// A second bet slider of the Lieng table over a list of bet levels: the label shows the level
// under the thumb, and confirming sends a raise with that level's index.
class LiengBetRuler : public eng::LayerColor {
public:
    static constexpr float kWidth = 370;
    static constexpr int kTouchPriority = -1000;

    static LiengBetRuler* create();
    bool init() override;
    const char* typeName() const override { return "LiengBetRuler"; }

    // Keeps the levels; the slider runs over their indices.
    void setBets(const std::vector<int64_t>& bets);
    // Puts the slider at `index` and keeps it as the ruler's index.
    void gotoIdx(int index);
    void setCallBack(eng::Ref* target, eng::SEL_CallFunc selector);

    int getIndex() const { return m_index; }
    eng::Slider* getSlider() const { return m_slider; }
    eng::Label* getMoneyLabel() const { return m_money; }
    eng::MenuItemSprite* getConfirmButton() const { return m_confirm; }

    void onValueChanged(eng::Ref* sender);
    void onConfirm(eng::Ref* sender);

private:
    std::vector<int64_t> m_bets;
    int m_index = 0;
    eng::Slider* m_slider = nullptr;
    eng::Label* m_money = nullptr;
    eng::MenuItemSprite* m_confirm = nullptr;
    eng::WeakRef<eng::Ref> m_target;
    eng::SEL_CallFunc m_selector = nullptr;
};

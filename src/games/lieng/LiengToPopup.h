#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class Sprite;
class MenuItemSprite;
}  // namespace eng
class LiengGameView;
class MakeToSlider;

// The raise popup: a slider with the four stops 1x, 2x, 5x and 10x of the table bet in a panel
// at the right. Confirming sends the raise with the stop's index; cancelling, or a touch that
// ends outside the panel, closes it.
class LiengToPopup : public eng::LayerColor {
public:
    static constexpr int kPanelTag = 1;
    static constexpr int kTouchPriority = -3000;
    static constexpr int kMenuPriority = -3001;
    static constexpr int kSliderPriority = -3002;
    static constexpr float kPanelWidth = 300;
    static constexpr float kPanelHeight = 550;

    static LiengToPopup* create(int64_t bet, LiengGameView* view);
    using eng::LayerColor::init;
    bool init(int64_t bet, LiengGameView* view);
    const char* typeName() const override { return "LiengToPopup"; }

    void show(bool animate);
    void close();
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void onValueChanged(eng::Ref* sender);
    void onConfirm(eng::Ref* sender);
    void onCancel(eng::Ref* sender);

    int getStop() const { return m_stop; }
    MakeToSlider* getSlider() const { return m_slider; }
    eng::Node* getPanel() const { return m_panel; }
    eng::MenuItemSprite* getConfirmButton() const { return m_confirm; }
    eng::MenuItemSprite* getCancelButton() const { return m_cancel; }

private:
    int64_t m_bet = 0;
    int m_stop = 0;
    eng::WeakRef<LiengGameView> m_view;
    eng::Node* m_panel = nullptr;
    MakeToSlider* m_slider = nullptr;
    eng::MenuItemSprite* m_confirm = nullptr;
    eng::MenuItemSprite* m_cancel = nullptr;
    bool m_closed = false;
};

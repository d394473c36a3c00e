/*
 * Declares a bet panel whose state centres on one slider value between the ends of m_range. A
 * caller creates it, sets the tag and the amounts, and getValue then reports the current choice
 * until onConfirm sends it. The view pointers stay null until init fills them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"
#include "games/poker/rules/PokerBetRange.h"

namespace eng {
class Label;
class MenuItem;
class Slider;
class Sprite;
}  // namespace eng
class PokerController;

// The vertical bet slider opened by the bet and raise buttons, with its preset amounts. Confirm
// sends the bet (3019) with the slider's whole value.
class PokerBetRuler : public eng::Layer {
public:
    static constexpr int kTouchPriority = -200;

    static PokerBetRuler* create(PokerController* controller);
    using eng::Layer::init;
    bool init(PokerController* controller);
    const char* typeName() const override { return "PokerBetRuler"; }
    void onExit() override;

    // The tag is passed to sendPokerPlayerAction along with the amount, and is 5 until set here.
    void setRaiseOrBet(int tag) { m_tag = tag; }
    void setBets(int64_t minBet, int64_t unused, int64_t halfPot, int64_t twoThirdsPot, int64_t maxBet,
                 int64_t allIn);
    void updatePositionVectical(float dy, float unused);
    void setVisible(bool visible) override;

    int64_t getValue() const;
    const PokerBetRange& getRange() const { return m_range; }
    eng::Slider* getSlider() const { return m_slider; }
    eng::Label* getValueLabel() const { return m_valueLabel; }
    int getChipCount() const { return static_cast<int>(m_chips.size()); }
    eng::Sprite* getBackground() const { return m_background; }
    // The panel's mirror image on screens wider than 16:9, else null.
    eng::Sprite* getMirror() const { return m_mirror; }
    eng::Sprite* getMark() const { return m_mark; }
    eng::Sprite* getThumbBack() const { return m_thumbBack; }
    eng::MenuItem* getButton(int which) const;
    // The values index m_buttons, and BUTTONS, kept last, is its size. A new button goes before it
    // and needs an item in init, which adds every slot to the menu.
    enum Button { CONFIRM, MINUS, PLUS, HALF, TWO_THIRDS, ALL_IN, MAX_BET, CANCEL, BUTTONS };

    void onConfirm(eng::Ref* sender);
    void onMinus(eng::Ref* sender);
    void onPlus(eng::Ref* sender);
    void onHalf(eng::Ref* sender);
    void onTwoThirds(eng::Ref* sender);
    void onTop(eng::Ref* sender);
    void onValueChanged(eng::Ref* sender);

private:
    PokerController* m_controller = nullptr;
    int m_tag = 5;
    int64_t m_halfPot = 0, m_twoThirds = 0, m_maxBet = 0, m_allIn = 0;
    PokerBetRange m_range;
    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_mirror = nullptr;
    eng::Sprite* m_mark = nullptr;
    eng::Sprite* m_thumbBack = nullptr;
    eng::Slider* m_slider = nullptr;
    eng::Label* m_valueLabel = nullptr;
    eng::MenuItem* m_buttons[BUTTONS] = {};
    // Chips now on the slider, the newest at the back. They are also its children, so an entry
    // must leave the vector when its sprite leaves the slider.
    std::vector<eng::Sprite*> m_chips;
};

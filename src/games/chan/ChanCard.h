#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprites/Sprite.h"

namespace eng {
class Action;
class Touch;
}  // namespace eng
class HorizonProgressbar;

// One Chan card on the table: the back, the face over it (real cards only), a suggestion arrow
// and a turn bar above it. The picture scale is the card's own: setScale scales the pictures,
// not the node, so the card's size is what it shows. A tap inside the card calls its listeners.
class ChanCard : public eng::Sprite, public eng::TouchDelegate {
public:
    static constexpr float HANDS_BIG_SCALE = 0.6f;
    static constexpr float HANDS_NORMAL_SCALE = 0.5f;
    static constexpr float THROW_AND_EATE_SCALE = 0.4f;
    static constexpr int kTimerTag = 123;
    static const eng::Color3B kSelectedTint;
    static const eng::Color3B kOnPileTint;

    // The card at hand scale when `inHand`, else at the table scale.
    static ChanCard* create(int identity, bool inHand);
    // The back.
    static ChanCard* create();
    bool init() override;
    bool init(int identity, bool inHand);
    const char* typeName() const override { return "ChanCard"; }
    void describe(std::string& out) const override;

    int getIdentity() const { return m_identity; }
    int getCardId() const;
    int getNumber() const;
    int getProperty() const;
    int getCardColor() const;
    bool isChan(const ChanCard* other) const;
    bool isCa(const ChanCard* other) const;

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // A card just drawn from the pile is tinted.
    void setCardOnLoc(bool on);
    bool isCardOnLoc() const { return m_onPile; }
    void setScale(float scale) override;
    float getPictureScale() const { return m_pictureScale; }
    void setSuggest(bool suggest);
    bool isSuggest() const { return m_suggested; }
    void setTimer(float seconds);
    void timerCompleteListener();
    void fadeOut(float seconds);
    void fadeIn(float) {}
    void showDelay(float seconds);

    // The click callback gets the card as sender; setting it turns touch on.
    void setClickListener(eng::Ref* target, eng::SEL_MenuHandler selector);
    // Only once a click target is set.
    void setCardTouchCallback(eng::Ref* target, eng::SEL_MenuHandler began, eng::SEL_MenuHandler moved,
                              eng::SEL_MenuHandler ended);
    void removeListener();
    void setTouchEnabled(bool enabled);
    bool getTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    eng::Sprite* getFace() const { return m_face; }
    eng::Sprite* getBack() const { return m_back; }
    eng::Sprite* getArrow() const { return m_arrow; }
    HorizonProgressbar* getTurnBar() const { return m_turnBar; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    void call(eng::SEL_MenuHandler selector);
    void registerTouch();
    void unregisterTouch();
    void place();

    uint8_t m_identity = 100;
    int m_number = 9;
    int m_property = 3;
    int m_colour = 1;
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_onStage = false;
    bool m_onPile = false;
    bool m_selected = false;
    bool m_suggested = false;
    eng::WeakRef<eng::Ref> m_clickTarget;
    eng::SEL_MenuHandler m_clickSelector = nullptr;
    eng::SEL_MenuHandler m_beganSelector = nullptr;
    eng::SEL_MenuHandler m_movedSelector = nullptr;
    eng::SEL_MenuHandler m_endedSelector = nullptr;
    HorizonProgressbar* m_turnBar = nullptr;
    eng::Sprite* m_back = nullptr;
    eng::Sprite* m_face = nullptr;
    float m_pictureScale = THROW_AND_EATE_SCALE;
    eng::RefPtr<eng::Action> m_arrowAction;
    eng::Sprite* m_arrow = nullptr;
};

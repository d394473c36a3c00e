#pragma once

#include "minigames/MiniGameEntryLayer.h"

// The floating Mini Poker bubble beside the Tai Xiu one: an empty layer that shows nothing and
// takes no touch (it never registers for them); the game-list entry is the way into Mini Poker.
class MiniPokerButton : public MiniGameEntryLayer<MiniPokerButton> {
public:
    static constexpr int kZOrder = 10000;
    // A release closer than this to where the touch began is a tap.
    static constexpr float kTapDistance = 50;
    static constexpr float kGlideSeconds = 0.2f;

    const char* typeName() const override { return "MiniPokerButton"; }

    // Joins `parent` over everything; nothing moves when it is there already.
    void addToParent(eng::Node* parent);
    void setInGame(bool) {}
    void showContent() {}
    void onConnectServer() {}
    void setEffectRoll1() {}
    void setEffectRoll2() {}
    void setEffectRoll3() {}

    // Dragging, as it would go were the bubble registered for touches.
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    // `at` kept half the bubble's size inside the visible area.
    eng::Vec2 clamped(eng::Vec2 at) const;

    eng::Vec2 m_began;
};

#pragma once

#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "games/table/CardTouchRelay.h"

namespace eng {
class Touch;
}

// A card-sized sprite of a table that can take touches: while touch is on and the tile is on
// stage it claims touches beginning inside its hit size and hands them to its callbacks. The
// callbacks' target is not kept alive; once it is gone nothing is called.
class TouchTile : public eng::Sprite, public eng::TouchDelegate, public CardTouchRelay {
public:
    using SEL_TileTouch = SEL_CardTouch;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

protected:
    TouchTile(float width, float height) : m_width(width), m_height(height) {}
    // For a tile whose size is known only once it is made.
    void setHitSize(float width, float height) {
        m_width = width;
        m_height = height;
    }
    // Shows a hidden sprite after `delay`, turning it in edge-on over `seconds`.
    static void flipIn(eng::Sprite* sprite, float delay, float seconds);

private:
    float m_width;
    float m_height;
    bool m_touchEnabled = false;
    int m_touchPriority = 0;
    bool m_onScreen = false;
};

#pragma once

#include "engine/widgets/Menu.h"

// A menu that fires only when the finger lifts within 20 points (each way) of where it landed,
// so a swipe across the page view that holds it opens nothing.
class TapMenu : public eng::Menu {
public:
    static constexpr float kTapDistance = 20.0f;

    static TapMenu* create();
    const char* typeName() const override { return "TapMenu"; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    eng::Vec2 m_start;
    eng::Vec2 m_end;
};

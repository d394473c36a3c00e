#pragma once

#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"

namespace eng {
class ProgressTimer;
}

// A ring that empties over a turn, green through yellow to red.
class CircleProgressbar : public eng::Sprite {
public:
    static constexpr int kRunTag = 456;
    static constexpr float kStartPercent = 67;
    static constexpr float kRecolourInterval = 0.1f;

    static CircleProgressbar* create();
    const char* typeName() const override { return "CircleProgressbar"; }

    void addCompleteListener(eng::Ref* target, eng::SEL_CallFunc selector);
    // From 67 % to 0 % in `seconds`, then the listener.
    void runTime(float seconds);
    void endTime();
    eng::ProgressTimer* getTimer() const { return m_timer; }

private:
    // The timer over the background picture.
    void build();
    void recolour(float dt);
    void onRunEnd();

    eng::ProgressTimer* m_timer = nullptr;
    eng::WeakRef<eng::Ref> m_target;
    eng::SEL_CallFunc m_selector = nullptr;
};

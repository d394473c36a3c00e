#pragma once

#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"

namespace eng {
class ProgressTimer;
}

// A bar that empties towards its left end over a turn, green through yellow to red.
class HorizonProgressbar : public eng::Sprite {
public:
    static constexpr float kRecolourInterval = 0.1f;

    static HorizonProgressbar* create();
    const char* typeName() const override { return "HorizonProgressbar"; }

    // Called when a run reaches 0 %.
    void addCompleteListener(eng::Ref* target, eng::SEL_CallFunc selector);
    // From 100 % to 0 % in `seconds`, as action `tag`.
    void runTime(float seconds, int tag);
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
    int m_tag = 0;
};

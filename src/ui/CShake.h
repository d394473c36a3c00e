#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

// Shakes its node around where it stood: every frame a new random offset within the strengths,
// the previous one taken off first; stopping takes the last one off.
class CShake : public eng::ActionInterval {
public:
    static CShake* actionWithDuration(float duration, float strengthX, float strengthY);
    static CShake* actionWithDuration(float duration, float strength);

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;

    // low + (high - low) * (a random 31-bit value / 2^31).
    static float fgRangeRand(float low, float high);

private:
    float m_strengthX = 0;
    float m_strengthY = 0;
    eng::Vec2 m_applied;
};

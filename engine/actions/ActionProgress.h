#pragma once

#include "engine/actions/Action.h"

namespace eng {

class ProgressTarget;

// Moves a ProgressTarget's percentage from `from` to `to`.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Starts on `target` and finds its percentage; `who` names the action in the warning
    // given when the target has none.
    void startOn(Node* target, const char* who);

    ProgressTarget* m_progress = nullptr;
    float m_from = 0;
    float m_to = 0;
};

// Moves a ProgressTarget's percentage from its current value to `percent`. A full bar
// (100) starts again from 0, so running the same count-down again counts again.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);
    void startWithTarget(Node* target) override;
};

}  // namespace eng

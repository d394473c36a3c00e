/*
 * Keeps an action's target and clock. An interval's step turns elapsed seconds into progress from
 * 0 to 1 and passes it to update, which subclasses override to change the node.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
    ++m_runId;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    m_duration = std::max(duration, 0.0f);
    return true;
}

bool ActionInterval::isDone() const {
    return m_elapsed >= m_duration;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += std::max(dt, 0.0f);
    // A zero duration gives 1 at once and avoids dividing by zero; 0.5 s of 2 s gives 0.25.
    const double t = m_duration > 0 ? std::min(1.0, m_elapsed / m_duration) : 1.0;
    update(static_cast<float>(t));
}

void ActionInstant::step(float) {
    update(1);
}

}  // namespace eng

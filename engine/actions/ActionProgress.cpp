/*
 * Animates the percentage of a node that is a ProgressTarget. Both classes start through
 * startOn(), which looks up that interface once for update() to use; on other nodes the action
 * runs without effect.
 */
#include "engine/actions/ActionProgress.h"

#include "engine/actions/ProgressTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return createRef<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    m_from = from;
    m_to = to;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    startOn(target, "ProgressFromTo");
}

void ProgressFromTo::startOn(Node* target, const char* who) {
    ActionInterval::startWithTarget(target);
    m_progress = dynamic_cast<ProgressTarget*>(target);
    if (!m_progress && target) ENG_LOGW("%s: target has no percentage: %s", who, target->typeName());
}

void ProgressFromTo::update(float t) {
    if (m_target && m_progress) m_progress->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createRef<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
    m_to = percent;
    return initWithDuration(duration);
}

// The start value can be read only after startOn() has set m_progress. A full target begins again
// from 0, so going from 100 to 50 fills from 0 up to 50.
void ProgressTo::startWithTarget(Node* target) {
    startOn(target, "ProgressTo");
    m_from = m_progress ? m_progress->getPercentage() : 0;
    if (m_from >= 100) m_from = 0;
}

}  // namespace eng

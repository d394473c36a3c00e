#include "engine/actions/ActionProgress.h"

#include "engine/actions/ProgressTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

ProgressTarget* progressOf(Node* target, const char* who) {
    auto* progress = dynamic_cast<ProgressTarget*>(target);
    if (!progress && target) ENG_LOGW("%s: target has no percentage: %s", who, target->typeName());
    return progress;
}

}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createRef<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
    m_to = percent;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_progress = progressOf(target, "ProgressTo");
    m_from = m_progress ? m_progress->getPercentage() : 0;
    if (m_from >= 100) m_from = 0;
}

void ProgressTo::update(float t) {
    if (m_target && m_progress) m_progress->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return createRef<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    m_from = from;
    m_to = to;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_progress = progressOf(target, "ProgressFromTo");
}

void ProgressFromTo::update(float t) {
    if (m_target && m_progress) m_progress->setPercentage(m_from + (m_to - m_from) * t);
}

}  // namespace eng

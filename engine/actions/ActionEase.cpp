/*
 * Bends the progress of an inner interval action without changing its duration. The wrapper keeps
 * the clock: its inherited step computes t, update passes it through the subclass's ease(), and
 * the result goes to the inner action's update. The inner action is started and stopped along with
 * the wrapper but never stepped, so its own elapsed time stays at 0.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

template <class T, class... Args>
T* createEase(ActionInterval* inner, Args... args) {
    // A null inner action is turned away here, before anything is allocated.
    if (!inner) return nullptr;
    return createRef<T>(inner, args...);
}

}  // namespace

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    m_inner = inner;
    m_inner->retain();
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float t) {
    m_inner->update(ease(t));
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    m_rate = rate;
    return ActionEase::init(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return createEase<EaseIn>(inner, rate);
}

float EaseIn::ease(float t) const {
    return std::pow(t, m_rate);
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return createEase<EaseOut>(inner, rate);
}

float EaseOut::ease(float t) const {
    // The inverse of EaseIn's curve: at rate 2, a quarter of the time gives half the progress.
    return std::pow(t, 1 / m_rate);
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return createEase<EaseInOut>(inner, rate);
}

float EaseInOut::ease(float t) const {
    // Each half of the time covers half of the progress, the second mirroring the first. At rate
    // 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_rate);
    return 1 - 0.5f * std::pow(2 - t, m_rate);
}

EaseSineIn* EaseSineIn::create(ActionInterval* inner) {
    return createEase<EaseSineIn>(inner);
}

float EaseSineIn::ease(float t) const {
    return 1 - std::cos(t * kPi / 2);
}

EaseSineOut* EaseSineOut::create(ActionInterval* inner) {
    return createEase<EaseSineOut>(inner);
}

float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) {
    return createEase<EaseSineInOut>(inner);
}

float EaseSineInOut::ease(float t) const {
    return 0.5f * (1 - std::cos(t * kPi));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createEase<EaseElasticOut>(inner, period);
}

bool EaseElasticOut::init(ActionInterval* inner, float period) {
    // ease() divides by the period, so zero or a negative value is replaced by 0.3.
    m_period = period > 0 ? period : 0.3f;
    return ActionEase::init(inner);
}

float EaseElasticOut::ease(float t) const {
    // Exact at both ends so the inner action starts and lands where it should.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float s = m_period / 4;
    // A sine that swings around 1 and dies away. With period 0.3, t = 0.15 gives about 1.35, past
    // the end, before it settles.
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / m_period) + 1;
}

}  // namespace eng

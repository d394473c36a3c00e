/*
 * Shakes a node by moving it relative to its current position and remembering the offset in
 * m_applied. Because just that offset is taken back, movement by other code during the shake is
 * kept.
 */
#include "ui/CShake.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

using namespace eng;

CShake* CShake::actionWithDuration(float duration, float strengthX, float strengthY) {
    auto* shake = new CShake();
    shake->initWithDuration(duration);
    shake->m_strengthX = strengthX;
    shake->m_strengthY = strengthY;
    shake->autorelease();
    return shake;
}

CShake* CShake::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

float CShake::fgRangeRand(float low, float high) {
    // A raw value of 2^30 gives 0.5, so the range -4 to 4 yields 0.
    const double unit = double(eng::random().next()) / 2147483648.0;
    return low + float((high - low) * unit);
}

void CShake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_applied = Vec2();
}

void CShake::update(float /*t*/) {
    if (!m_target) return;
    const Vec2 offset(fgRangeRand(-m_strengthX, m_strengthX), fgRangeRand(-m_strengthY, m_strengthY));
    // At x 103 with 3 applied, a new offset of -2 gives 98.
    m_target->setPosition(m_target->getPosition() - m_applied + offset);
    m_applied = offset;
}

void CShake::stop() {
    if (m_target) m_target->setPosition(m_target->getPosition() - m_applied);
    m_applied = Vec2();
    ActionInterval::stop();
}

/*
 * Animates a node's position, scale, rotation, opacity or visibility as a function of progress t.
 * init() stores the goal and the duration, startWithTarget() reads the node's starting state where
 * one is needed, and update() computes the value from that start, not from the previous frame, so
 * rounding errors do not build up. Absolute moves, turns and jumps work out their offset at the
 * start and reuse the relative class's formula; ScaleBy goes the other way and builds on ScaleTo.
 * Where startWithTarget() reads the node, the target must not be null.
 */
#include "engine/actions/ActionIntervals.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// Clamps before the cast because an eased t can overshoot 1: at t = 1.2 a fade in asks for 306,
// which becomes 255 instead of wrapping to 50. Rounding turns 127.5 into 128.
uint8_t toOpacity(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createRef<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    m_delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createRef<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    m_end = position;
    return initWithDuration(duration);
}

// The base call must come first: it records m_start, from which the offset is taken.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

void MoveTo::update(float t) {
    // Start plus offset can miss m_end by a rounding error, so the final step sets the stored
    // position itself.
    if (t == 1.0f) {
        if (m_target) m_target->setPosition(m_end);
        return;
    }
    MoveBy::update(t);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createRef<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createRef<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = createRef<ScaleBy>(duration, scaleX, scaleY);
    action->m_byX = scaleX;
    action->m_byY = scaleY;
    return action;
}

// Replaces the end values set by init(), which were only the bare factors. A node at scale 2 with
// factor 1.5 ends at 3; run again, it starts from 3 and ends at 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createRef<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    m_delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createRef<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    m_end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Whole turns are dropped from both angles before they are compared. From 350 to 10 the
    // difference is -340, below -180, so it becomes 20 and the node turns on to 370, which looks
    // the same as 10.
    m_start = std::fmod(m_start, 360.0f);
    m_delta = std::fmod(m_end, 360.0f) - m_start;
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

FadeIn* FadeIn::create(float duration) {
    return createRef<FadeIn>(duration);
}

// The current opacity is not read, so a node that is already partly visible jumps to the start of
// the fade.
void FadeIn::update(float t) {
    if (m_target) m_target->setOpacity(toOpacity(255 * t));
}

FadeOut* FadeOut::create(float duration) {
    return createRef<FadeOut>(duration);
}

void FadeOut::update(float t) {
    if (m_target) m_target->setOpacity(toOpacity(255 * (1 - t)));
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createRef<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_to = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(toOpacity(m_from + (float(m_to) - float(m_from)) * t));
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned jumps) {
    return createRef<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, unsigned jumps) {
    m_delta = delta;
    m_height = height;
    // With zero jumps frac would stay 0 and the node would slide in a straight line.
    m_jumps = std::max(jumps, 1u);
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Each hop is a parabola of the given height over 1/jumps of the time.
    const float frac = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    // 4 * frac * (1 - frac) peaks at 1 when frac is 0.5. With two jumps, t = 0.25 gives the full
    // height; at t = 1 frac is 0, so the node ends on the ground.
    const float hop = m_height * 4 * frac * (1 - frac);
    m_target->setPosition(m_start + Vec2(m_delta.x * t, m_delta.y * t + hop));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, unsigned jumps) {
    // The empty offset is a placeholder until startWithTarget() knows where the node stands.
    JumpTo* action = createRef<JumpTo>(duration, Vec2(), height, jumps);
    action->m_end = position;
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

Blink* Blink::create(float duration, unsigned times) {
    return createRef<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
    m_times = std::max(times, 1u);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) return;
    // Hidden in the first half of each slice, shown in the second.
    const float slice = 1.0f / static_cast<float>(m_times);
    const float m = std::fmod(t, slice);
    // With two blinks a slice is 0.5: t = 0.1 hides the node and t = 0.3 shows it, as 0.3 > 0.25.
    m_target->setVisible(m > slice / 2);
}

DelayTime* DelayTime::create(float duration) {
    return createRef<DelayTime>(duration);
}

// At t = 1 the blink can be in a hidden phase, so the visibility is restored here. The
// ActionManager calls stop() both when an action finishes and when it is removed.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace eng

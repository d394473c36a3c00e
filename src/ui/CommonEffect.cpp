/*
 * Animates chips flying from one point to another, either along timed moves or as a burst pulled
 * toward the target. flyChips builds a node of chips with their actions; the firework instead
 * moves its chips step by step from stored velocities. In both cases the node is handed to an
 * EffectUtil with a delay that sets how long the effect runs. For the firework, child i and
 * velocity i must belong to the same chip.
 */
#include "ui/CommonEffect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Random.h"
#include "engine/sprites/Sprite.h"
#include "ui/EffectUtil.h"

using namespace eng;

namespace {

std::string chipName(const char* pattern, int i) {
    char name[32];
    // Cycles through images 1 to 4: an i of 5 gives 2.
    std::snprintf(name, sizeof name, pattern, i % 4 + 1);
    return name;
}

}  // namespace

CommonEffect* CommonEffect::create() {
    return createRef<CommonEffect>();
}

bool CommonEffect::init() {
    return Node::init();
}

void CommonEffect::flyChips(int count, const Vec2& from, const Vec2& to, float moveTime, float easeRate,
                            float stagger, float overlayTime) {
    Node* node = Node::create();
    for (int i = 0; i < count; ++i) {
        Sprite* chip = Sprite::create(chipName("game/chip%d.png", i));
        if (!chip) continue;
        chip->setScale(0.6f);
        chip->setPosition(from.x, from.y + 7.0f * i);
        ActionInterval* move = MoveTo::create(moveTime, to);
        if (easeRate > 0) move = EaseInOut::create(move, easeRate);
        // The top chip leaves first: with 5 chips and a stagger of 0.1, chip 4 waits 0.1 s and
        // chip 0 waits 0.5 s.
        chip->runAction(
            Sequence::create(DelayTime::create(stagger * (count - i)), move, Hide::create(), nullptr));
        node->addChild(chip);
    }
    auto* effect = new EffectUtil();
    effect->setEffect(node, DelayTime::create(std::max(0.0f, overlayTime)));
    effect->startEffect();
}

void CommonEffect::createFlyCoinEffect(int count, const Vec2& from, const Vec2& to, float moveTime,
                                       float easeRate, float stagger) {
    // The last chip is taken away 0.25 s before its move would end.
    flyChips(count, from, to, moveTime, easeRate, stagger, moveTime - 0.25f + stagger * count);
}

void CommonEffect::createRainCoinEffect(int count, const Vec2& from, const Vec2& to) {
    // Ten chips give 1.25 s, 0.15 s short of the last arrival at 1.4 s.
    flyChips(count, from, to, 0.4f, 0, 0.1f, count * 0.1f + 0.25f);
}

void CommonEffect::createFireWorkCoinEffect(int count, const Vec2& from, const Vec2& to, float delay,
                                            float factor) {
    CommonEffect* node = CommonEffect::create();
    node->m_origin = from;
    node->m_target = to;
    node->m_factor = factor;
    node->m_delay = delay;
    // Stepping begins after delay, and the timers below add delay once more: factor 1 and delay
    // 0.5 give 5 s, of which 4.5 s are motion.
    const float total = 4 * factor + delay;
    const float baseAngle = static_cast<float>(eng::random().next() % 10) / 10.0f * 3.14f;
    for (int i = 0; i < count; ++i) {
        const float speed = static_cast<float>(eng::random().next() % 600 + 1100) * factor;
        const float angle = static_cast<float>(i) * 6.28f / static_cast<float>(count) + baseAngle;
        Sprite* chip = Sprite::create(chipName("util/chip%d.png", i));
        // Skipped before its velocity is stored, so velocities and children stay paired.
        if (!chip) continue;
        node->m_velocities.emplace_back(speed * std::cos(angle), speed * std::sin(angle));
        chip->setVisible(false);
        chip->setScale(0.7f);
        chip->setPosition(from);
        node->addChild(chip);
    }
    node->schedule(schedule_selector(CommonEffect::fireWorkStep), 0, Scheduler::kRepeatForever, delay);
    node->runAction(
        Sequence::create(DelayTime::create(total + delay),
                         CallFunc::create(node, callfunc_selector(CommonEffect::unscheduleAction)), nullptr));
    auto* effect = new EffectUtil();
    effect->setEffect(node, DelayTime::create(total + delay));
    effect->startEffect();
}

void CommonEffect::fireWorkStep(float dt) {
    // The first call after the delayed start carries the delay in its dt.
    float stepTime = dt;
    if (m_firstStep) {
        m_firstStep = false;
        if (dt > m_delay) stepTime = dt - m_delay;
    }
    const float maxSpeed = 1500 * m_factor;
    // The snapshot lets chips be removed during the loop.
    std::vector<RefPtr<Node>> chips = childrenSnapshot();
    size_t v = 0;
    for (const RefPtr<Node>& chip : chips) {
        if (v >= m_velocities.size()) break;
        chip->setVisible(true);
        Vec2 pos = chip->getPosition();
        const Vec2 toTarget = m_target - pos;
        const float distance = toTarget.length();
        Vec2& velocity = m_velocities[v];
        // The pull is zero at 700 units from the target and grows on either side: at 100 it adds
        // 600 times the factor. The distance test avoids dividing by zero.
        if (distance > 0) velocity += toTarget / distance * (std::fabs(700 - distance) * m_factor);
        const float speed = velocity.length();
        // Starting speeds can reach 1699 times the factor, so this also trims the launch.
        if (speed > maxSpeed) velocity = velocity * (maxSpeed / speed);
        pos += velocity * stepTime;
        chip->setPosition(pos);
        if (std::fabs(pos.x - m_target.x) < 30 && std::fabs(pos.y - m_target.y) < 30) {
            removeChild(chip.get(), true);
            // The next velocity slides into v, so v advances only when a chip stays.
            m_velocities.erase(m_velocities.begin() + static_cast<std::ptrdiff_t>(v));
        } else {
            ++v;
        }
    }
}

void CommonEffect::unscheduleAction() {
    unscheduleAllSelectors();
}

void CommonEffect::createParticleFlowerEffect(int /*count*/, const Vec2& /*position*/) {}

void CommonEffect::createParticleFlower(int /*count*/, const Vec2& /*position*/) {}

void CommonEffect::onParticalFlowerEnd() {}

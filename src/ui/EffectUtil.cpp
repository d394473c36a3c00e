/*
 * Plays an action on a node inside its own overlay, then an optional end effect, then starts the
 * follow-up runner and frees itself. Control passes from startEffect through runEffectEndAction to
 * onEffectEnd; abandon is the other way out. Both exits set m_ended first, so the runner's
 * reference to itself is released only once.
 */
#include "ui/EffectUtil.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace eng;

EffectUtil::EffectUtil() {
    Layer::init();
}

EffectUtil::~EffectUtil() = default;

void EffectUtil::setEffect(Node* node, FiniteTimeAction* effect, FiniteTimeAction* endEffect,
                           EffectUtil* next) {
    // A replaced follow-up would never be started, so it is abandoned here to give up its own
    // reference.
    if (m_next && m_next != next) m_next->abandon();
    m_next = next;
    m_endEffect.reset(endEffect);
    m_node.reset(node);
    if (!node || !effect) {
        ENG_LOGW("EffectUtil: effect not set: %s", node ? "no action" : "no node");
        // With no main sequence, a later startEffect abandons the chain, which also frees the
        // runner.
        m_mainSequence.reset();
        return;
    }
    m_mainSequence.reset(Sequence::create(
        effect, CallFuncN::create(this, callfuncN_selector(EffectUtil::runEffectEndAction)), nullptr));
    // A node that already has a parent stays there and is animated in place.
    if (!node->getParent()) addChild(node);
}

void EffectUtil::setEffect(Node* node, FiniteTimeAction* effect, FiniteTimeAction* endEffect) {
    setEffect(node, effect, endEffect, nullptr);
}

void EffectUtil::setEffect(Node* node, FiniteTimeAction* effect) {
    setEffect(node, effect, nullptr, nullptr);
}

void EffectUtil::startEffect() {
    if (m_started || m_ended) return;
    m_started = true;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!m_node || !m_mainSequence || !scene) {
        ENG_LOGW("EffectUtil: effect not started: %s", scene ? "nothing to run" : "no running scene");
        abandon();
        return;
    }
    setPosition(0, 0);
    scene->addChild(this, kZOrder);
    m_node->runAction(m_mainSequence.get());
    m_mainSequence.reset();
}

void EffectUtil::runEffectEndAction(Node* node) {
    if (m_ended) return;
    if (m_endEffect && node) {
        RefPtr<FiniteTimeAction> end = m_endEffect;
        m_endEffect.reset();
        node->runAction(Sequence::create(
            end.get(), CallFunc::create(this, callfunc_selector(EffectUtil::onEffectEnd)), nullptr));
    } else {
        onEffectEnd();
    }
}

void EffectUtil::onEffectEnd() {
    if (m_ended) return;
    // Must precede the removal below: that triggers cleanup(), which would otherwise call abandon
    // and release a second time.
    m_ended = true;
    RefPtr<EffectUtil> keep(this);
    EffectUtil* next = m_next;
    m_next = nullptr;
    if (next) next->startEffect();
    removeFromParentAndCleanup(true);
    release();
}

void EffectUtil::cleanup() {
    Layer::cleanup();
    // Taken off the stage before the chain ended: nothing will ever finish it.
    if (m_started && !m_ended) abandon();
}

void EffectUtil::abandon() {
    if (m_ended) return;
    m_ended = true;
    RefPtr<EffectUtil> keep(this);
    m_mainSequence.reset();
    m_endEffect.reset();
    EffectUtil* next = m_next;
    m_next = nullptr;
    // Passes down the chain, so each later runner frees itself too.
    if (next) next->abandon();
    release();
}

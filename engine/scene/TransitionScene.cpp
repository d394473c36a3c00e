/*
 * Runs a timed hand-over between two scenes. start() takes both and arms a one-shot timer; the
 * timer calls finish(), which only notifies the director, and complete() does the teardown.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/scene/Director.h"

namespace eng {

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!Scene::init()) return false;
    // A negative or NaN duration becomes 0, so the timer gets no negative delay.
    m_duration = duration > 0 ? duration : 0;
    m_in.reset(incoming);
    return true;
}

void TransitionScene::start(Scene* incoming, Scene* outgoing) {
    m_in.reset(incoming);
    m_out.reset(outgoing);
    onEnter();
    onTransitionStart();
    scheduleOnce(schedule_selector(TransitionScene::finishTimer), m_duration);
}

void TransitionScene::finishTimer(float /*dt*/) {
    finish();
}

void TransitionScene::finish() {
    Director::getInstance()->transitionFinished(this);
}

void TransitionScene::complete() {
    onTransitionFinish();
    if (isRunning()) onExit();
    cleanup();
    m_in.reset();
    m_out.reset();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    Scene* first = incomingDrawsFirst() ? m_in.get() : m_out.get();
    Scene* second = incomingDrawsFirst() ? m_out.get() : m_in.get();
    if (first) first->visit(renderer, parentTransform);
    if (second) second->visit(renderer, parentTransform);
    // The transition's own content draws last, over both scenes.
    Scene::visit(renderer, parentTransform);
}

}  // namespace eng

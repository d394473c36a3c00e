/*
 * Puts the incoming scene one window width to the left and moves it to the origin over the
 * transition's duration; finishing stops the move and sets the final position, however far the
 * move had got.
 */
#include "engine/actions/Transition.h"

#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"

namespace eng {

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* incoming) {
    return createRef<TransitionMoveInL>(duration, incoming);
}

void TransitionMoveInL::onTransitionStart() {
    Scene* in = getInScene();
    if (!in) return;
    in->setPosition(-Director::getInstance()->getWinSize().width, 0);
    m_move.reset(MoveTo::create(getDuration(), Vec2(0, 0)));
    in->runAction(m_move.get());
}

void TransitionMoveInL::onTransitionFinish() {
    Scene* in = getInScene();
    if (!in) return;
    if (m_move) in->stopAction(m_move.get());
    m_move.reset();
    in->setPosition(0, 0);
}

}  // namespace eng

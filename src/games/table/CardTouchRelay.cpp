/*
 * Forwards card touches to one weakly held target; a target that is gone or a null handler makes
 * relay do nothing.
 */
#include "games/table/CardTouchRelay.h"

#include "engine/scene/Node.h"

void CardTouchRelay::setCardTouchCallback(eng::Ref* target, SEL_CardTouch began, SEL_CardTouch moved,
                                          SEL_CardTouch ended) {
    m_target.reset(target);
    m_began = began;
    m_moved = moved;
    m_ended = ended;
}

void CardTouchRelay::removeListener() {
    setCardTouchCallback(nullptr, nullptr, nullptr, nullptr);
}

void CardTouchRelay::relay(SEL_CardTouch selector, eng::Node* card, eng::Touch* touch) {
    // Taken before the call, since the handler may release the last other reference to the card.
    eng::RefPtr<eng::Node> keep(card);
    eng::Ref* target = m_target.get();
    if (target && selector) (target->*selector)(card, touch);
}

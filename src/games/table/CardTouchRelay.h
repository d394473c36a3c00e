#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Node;
class Touch;
}  // namespace eng

// The listener of a card's touches: a target, held weakly, and its three handlers. The card
// stays alive through each call even when the handler takes it off the stage.
class CardTouchRelay {
public:
    using SEL_CardTouch = void (eng::Ref::*)(eng::Node* card, eng::Touch* touch);

    void setCardTouchCallback(eng::Ref* target, SEL_CardTouch began, SEL_CardTouch moved,
                              SEL_CardTouch ended);
    void removeListener();

protected:
    void relayBegan(eng::Node* card, eng::Touch* touch) { relay(m_began, card, touch); }
    void relayMoved(eng::Node* card, eng::Touch* touch) { relay(m_moved, card, touch); }
    void relayEnded(eng::Node* card, eng::Touch* touch) { relay(m_ended, card, touch); }

private:
    void relay(SEL_CardTouch selector, eng::Node* card, eng::Touch* touch);

    eng::WeakRef<eng::Ref> m_target;
    SEL_CardTouch m_began = nullptr;
    SEL_CardTouch m_moved = nullptr;
    SEL_CardTouch m_ended = nullptr;
};

/*
 * Runs the own seat, fixed at location index 0: cards are stacked as they arrive, slid into place
 * when the hand is ready and removed on reload.
 */
#include "games/bacay/BaCayOwnerDeck.h"

#include "engine/actions/ActionIntervals.h"
#include "games/bacay/BaCayCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

BaCayOwnerDeck* BaCayOwnerDeck::create(BaCayController* controller) {
    BaCayOwnerDeck* deck = createRef<BaCayOwnerDeck>();
    deck->m_controller = controller;
    deck->m_own = true;
    deck->initData();
    return deck;
}

void BaCayOwnerDeck::setLocation() {
    setLocationIndex(0);
}

void BaCayOwnerDeck::addCard(BaCayCard* card) {
    const int index = static_cast<int>(m_cards.size());
    addChild(card, 110 + index);
    // Both numbers follow the card's index: the third card gets z-order 112 and touch priority
    // -10002. onReady repeats the same formulas.
    card->setTouchPriority(-10000 - index);
    m_cards.push_back(card);
}

void BaCayOwnerDeck::onReady(bool ready) {
    if (!ready) return;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        BaCayCard* card = m_cards[i];
        const int index = static_cast<int>(i);
        card->setZOrder(110 + index);
        card->setTouchPriority(-10000 - index);
        card->removeListener();
        // Must come before the two runAction calls, or it would cancel them too; it also ends any
        // earlier move that would compete for the card's position.
        card->stopAllActions();
        card->runAction(MoveTo::create(m_arrangeSeconds, getLocationByIndex(index)));
        card->runAction(ScaleTo::create(m_arrangeSeconds, 0.75f));
    }
    m_profile->setVisible(true);
}

void BaCayOwnerDeck::reload() {
    refreshBtn();
    removeAllCards();
    for (int tag : {kResultBadgeTag, kOverlayTag, kBankerBadgeTag}) removeChildByTag(tag);
}

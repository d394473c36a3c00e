/*
 * Builds a seat that gets its controller before initData runs, is placed by index and drops its
 * cards on reload.
 */
#include "games/bacay/BaCayOppDeck.h"

BaCayOppDeck* BaCayOppDeck::create(BaCayController* controller) {
    BaCayOppDeck* deck = eng::createRef<BaCayOppDeck>();
    deck->m_controller = controller;
    deck->initData();
    return deck;
}

void BaCayOppDeck::setLocation(int index) {
    setLocationIndex(index);
}

void BaCayOppDeck::reload() {
    refreshBtn();
    removeAllCards();
}

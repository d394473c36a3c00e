/*
 * Places an opponent's cards by index: notiEndCards creates a card for each id and passes it to
 * setCard, which appends it or swaps it for the old one.
 */
#include "games/xocdia/XocDiaOppDeck.h"

#include "games/xocdia/XocDiaCard.h"

using namespace eng;

void XocDiaOppDeck::setCard(XocDiaCard* card, int index) {
    // With two cards held, index 3 is dropped, so m_cards never gets a gap.
    if (!card || index < 0 || static_cast<size_t>(index) > m_cards.size() ||
        static_cast<size_t>(index) >= kMaxCards)
        return;
    card->setAnchorPoint(Vec2(0, 0));
    card->setPosition(getLocationByIndex(index));
    card->setCardStatus(false);
    card->setScale(0.5f);
    card->setTouchPriority(getTouchPriorityByIndex(index));
    const auto at = static_cast<size_t>(index);
    if (at == m_cards.size()) {
        m_cards.push_back(card);
    } else {
        // Detached before its pointer is overwritten.
        m_cards[at]->removeFromParent();
        m_cards[at] = card;
    }
    addChild(card, getZOrderByIndex(index));
}

void XocDiaOppDeck::notiEndCards(const std::vector<int>& ids) {
    const size_t count = ids.size() < kMaxCards ? ids.size() : kMaxCards;
    for (size_t i = 0; i < count; ++i) setCard(XocDiaCard::create(ids[i]), static_cast<int>(i));
}

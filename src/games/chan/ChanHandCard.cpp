/*
 * Lays the player's cards out as a fan, tracks the one selected card and sends cards off to a
 * throw row. m_cards is the list that decides the fan's angles and what getCard finds, while the
 * scene children are what is drawn; a thrown card leaves the list at once but stays a child until
 * it lands. The selection is a weak link, so it never keeps a card alive. After a card leaves,
 * reloadRotationAllCard closes the gap.
 */
#include "games/chan/ChanHandCard.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "games/chan/ChanCard.h"
#include "games/chan/ChanView.h"
#include "games/chan/ThrowCardArea.h"
#include "games/chan/rules/ChanCardRules.h"

using namespace eng;

ChanHandCard* ChanHandCard::create(ChanView* view) {
    return createRef<ChanHandCard>(view);
}

bool ChanHandCard::init(ChanView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    m_cards.reserve(20);
    // A throwaway card, made only to measure the size that getCardSize reports.
    RefPtr<ChanCard> reference(ChanCard::create(ChanCardRules::kBack, true));
    m_cardSize = reference->getContentSize();
    // The fan turns about the hand's place: a window-sized hand anchored at its centre would
    // put it half a window away.
    setContentSize(Size(0, 0));
    setIgnoreAnchorPointForPosition(false);
    setTouchPriority(-1000);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Cards stand 13 degrees apart around upright. With n = 5 the integer half is 32, so the angles
// are -26, -13, 0, 13 and 26. With n = 4 they are -20, -7, 6 and 19, half a degree off symmetry
// because of whole numbers.
int ChanHandCard::getGocMotQuanBai(int i, int n) {
    return 13 * i - (13 * n) / 2 + 6;
}

ChanCard* ChanHandCard::makeCard(int identity, const Vec2& anchor) {
    ChanCard* card = ChanCard::create(identity, true);
    card->setClickListener(this, menu_selector(ChanHandCard::onCardClick));
    card->setAnchorPoint(anchor);
    card->setPosition(0, 0);
    return card;
}

// Identities that are no cards are filtered out first, since each angle depends on the final
// count: of 5, -1 and 7 two remain, at -7 and 6 degrees. The anchor lies a fifth of a card's
// height below its lower edge, and turning about that shared point spreads the cards.
void ChanHandCard::setCards(const std::vector<int>& identities) {
    removeAllCard();
    std::vector<int> real;
    for (int id : identities)
        if (ChanCardRules::isCard(id)) real.push_back(id);
    const int n = static_cast<int>(real.size());
    for (int i = 0; i < n; ++i) {
        ChanCard* card = makeCard(real[static_cast<size_t>(i)], Vec2(0.5f, -0.2f));
        card->setRotation(static_cast<float>(getGocMotQuanBai(i, n)));
        addChild(card);
        m_cards.push_back(card);
    }
}

void ChanHandCard::setCardsWithAnimation(const std::vector<int>& identities) {
    removeAllCard();
    std::vector<int> real;
    for (int id : identities)
        if (ChanCardRules::isCard(id)) real.push_back(id);
    const int n = static_cast<int>(real.size());
    for (int i = 0; i < n; ++i) {
        ChanCard* card = makeCard(real[static_cast<size_t>(i)], Vec2(0, -0.1f));
        card->setRotation(static_cast<float>(getGocMotQuanBai(i, n)));
        addChild(card);
        m_cards.push_back(card);
        // Card i gets a delay of i * 0.1, so the twentieth starts at 1.9 seconds. All cards are in
        // m_cards from the start, and getCard finds them before they show.
        card->showDelay(static_cast<float>(i) * kDealStep);
    }
}

void ChanHandCard::clearSelection() {
    if (ChanCard* previous = m_selected.get()) previous->setSelected(false);
    m_selected.reset();
}

// A tap on the selected card deselects it; a tap on another moves the selection there, so two
// cards are never selected together.
void ChanHandCard::onCardClick(Ref* sender) {
    auto* card = dynamic_cast<ChanCard*>(sender);
    if (!card) return;
    ChanCard* previous = m_selected.get();
    if (previous == card) {
        clearSelection();
    } else {
        clearSelection();
        card->setSelected(true);
        m_selected.reset(card);
    }
    ENG_LOGD("====================currentCardSelected: %d -- %d -- %d -- %d", card->getIdentity(),
             card->getCardId(), card->getNumber(), card->getProperty());
}

// Angles are worked out again from the current m_cards, so this has to run after the list has
// changed. It drops the selection too.
void ChanHandCard::reloadRotationAllCard() {
    m_selected.reset();
    const int n = static_cast<int>(m_cards.size());
    for (int i = 0; i < n; ++i) {
        ChanCard* card = m_cards[static_cast<size_t>(i)].get();
        card->setSelected(false);
        card->setRotation(static_cast<float>(getGocMotQuanBai(i, n)));
    }
}

// All checks come before the first change, so a false result leaves the hand as it was. From then
// on the card can no longer be tapped, and its landing is handled 0.4 seconds later: 0.2 of
// movement and 0.2 of waiting.
bool ChanHandCard::throwCard(int identity, ThrowCardArea* row) {
    if (!ChanCardRules::isCard(identity) || !row) return false;
    ChanCard* card = getCard(identity);
    if (!card) return false;
    clearSelection();
    card->setTouchEnabled(false);
    card->setSelected(false);
    card->removeListener();
    reorderChild(card, kMovingZOrder);
    card->setAnchorPoint(row->getNextAnchorPoint());
    // The row answers in world coordinates, but the card remains a child of the hand while it
    // flies, so the target has to be in the hand's space.
    const Vec2 target = convertToNodeSpace(row->getNextPosition());
    // Hand, row or card may be destroyed during the flight. Weak links let the callback notice
    // this; if the row is gone, the card is simply removed.
    WeakRef<ChanHandCard> hand(this);
    WeakRef<ThrowCardArea> toRow(row);
    WeakRef<ChanCard> moving(card);
    // Taken out of the hand's list now, so the fan and later moves no longer see it.
    m_cards.erase(std::find_if(m_cards.begin(), m_cards.end(),
                               [card](const RefPtr<ChanCard>& c) { return c.get() == card; }));
    card->runAction(Sequence::create(MoveTo::create(TIME_MOVE_CARD, target),
                                     DelayTime::create(TIME_MOVE_CARD),
                                     CallFunc::create([hand, toRow, moving]() {
                                         ChanCard* c = moving.get();
                                         if (!c) return;
                                         if (ThrowCardArea* r = toRow.get())
                                             r->addCard(c);
                                         else
                                             c->removeFromParentAndCleanup(true);
                                         if (ChanHandCard* h = hand.get()) h->reloadRotationAllCard();
                                     })));
    card->runAction(RotateTo::create(TIME_MOVE_CARD, 0));
    return true;
}

// With equal identities the first in fan order is returned.
ChanCard* ChanHandCard::getCard(int identity) const {
    for (const RefPtr<ChanCard>& card : m_cards)
        if (card->getIdentity() == identity) return card.get();
    return nullptr;
}

// A card that is not in the list is ignored. The remaining cards keep their angles until
// reloadRotationAllCard is called.
void ChanHandCard::removeCard(ChanCard* card) {
    auto it = std::find_if(m_cards.begin(), m_cards.end(),
                           [card](const RefPtr<ChanCard>& c) { return c.get() == card; });
    if (it == m_cards.end()) return;
    if (m_selected.get() == card) m_selected.reset();
    m_cards.erase(it);
}

void ChanHandCard::resetUI() {
    removeAllCard();
}

// The parent check spares a card that another node has already taken over. Cards in flight from
// throwCard have left m_cards, so they are not touched here and still land.
void ChanHandCard::removeAllCard() {
    m_selected.reset();
    for (const RefPtr<ChanCard>& card : m_cards)
        if (card->getParent() == this) card->removeFromParentAndCleanup(true);
    m_cards.clear();
}

/*
 * Keeps the row of cards in front of a seat and spaces them as it grows. addCard() is the main
 * path: it places the new card at the next slot, adopts it as a child, then resizes the row and
 * spreads the older cards. m_cards holds references in order of arrival, so its last entry is the
 * newest card, and the count of entries decides both the next slot and the spacing.
 */
#include "games/chan/ThrowCardArea.h"

#include <algorithm>

#include "games/chan/ChanCard.h"
#include "games/chan/ChanView.h"
#include "games/chan/rules/ChanCardRules.h"

using namespace eng;

float ThrowCardArea::scaleRatio = 1;

ThrowCardArea* ThrowCardArea::create(ChanView* view) {
    return createRef<ThrowCardArea>(view);
}

bool ThrowCardArea::init(ChanView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    m_cards.reserve(10);
    // This card is made only to measure the size of one card; it is not added to the row.
    RefPtr<ChanCard> reference(ChanCard::create(ChanCardRules::kBack, false));
    m_cardSize = reference->getContentSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(10 * m_cardSize.width, m_cardSize.height));
    return true;
}

int ThrowCardArea::stepFor(int count, float cardWidth) {
    if (count <= kSpreadCards) return static_cast<int>(cardWidth);
    // Only counts of 9 or more get here, so the divisor is at least 8. For cards 40 wide, 8 cards
    // stand 40 apart, while 11 cards have 10 gaps of 320 / 10 = 32. Fractions are cut off.
    return static_cast<int>(kSpreadCards * cardWidth / static_cast<float>(count - 1));
}

Vec2 ThrowCardArea::getNextPosition() const {
    const int shown = std::min(static_cast<int>(m_cards.size()), kSpreadCards);
    return convertToWorldSpace(Vec2(static_cast<float>(m_direction * shown) * m_cardSize.width, 0));
}

Vec2 ThrowCardArea::getNextAnchorPoint() const {
    return m_direction == 1 ? Vec2(0, 0) : Vec2(1, 0);
}

void ThrowCardArea::addCard(ChanCard* card) {
    if (!card) return;
    RefPtr<ChanCard> keep(card);
    card->setAnchorPoint(getNextAnchorPoint());
    // The slot depends on the number of cards already in the row, so it must be read before
    // push_back below.
    card->setPosition(convertToNodeSpace(getNextPosition()));
    card->setRotation(0);
    card->setScale(ChanCard::THROW_AND_EATE_SCALE);
    // The reference in keep holds the card alive while it changes parents, and passing false
    // leaves out the cleanup, since the card lives on.
    if (card->getParent()) card->removeFromParentAndCleanup(false);
    addChild(card);
    m_cards.push_back(card);
    calculatingSize();
    reloadPosition();
}

void ThrowCardArea::removeCard(ChanCard* card) {
    auto it = std::find_if(m_cards.begin(), m_cards.end(),
                           [card](const RefPtr<ChanCard>& c) { return c.get() == card; });
    if (it == m_cards.end()) return;
    // Erasing may drop the row's reference, so this one keeps the card valid for the parent check.
    RefPtr<ChanCard> keep(*it);
    m_cards.erase(it);
    if (card->getParent() == this) card->removeFromParentAndCleanup(true);
}

void ThrowCardArea::removeCard(int identity) {
    while (ChanCard* card = getCard(identity)) removeCard(card);
}

ChanCard* ThrowCardArea::getCard(int identity) const {
    // Searches from the newest card back, so of several copies the latest is returned.
    for (auto it = m_cards.rbegin(); it != m_cards.rend(); ++it)
        if ((*it)->getIdentity() == identity) return it->get();
    return nullptr;
}

ChanCard* ThrowCardArea::getLastCard() const {
    return m_cards.empty() ? nullptr : m_cards.back().get();
}

void ThrowCardArea::calculatingSize() {
    setAnchorPoint(Vec2(0, 0));
    const int shown = std::min(static_cast<int>(m_cards.size()), kSpreadCards);
    setContentSize(Size(static_cast<float>(shown) * m_cardSize.width, m_cardSize.height + 1));
}

void ThrowCardArea::reloadPosition() {
    const int count = static_cast<int>(m_cards.size());
    const int step = stepFor(count, m_cardSize.width);
    for (int i = 0; i < count; ++i) {
        ChanCard* card = m_cards[static_cast<size_t>(i)].get();
        // The newest card is skipped because addCard() has already put it at its slot, at most 8
        // widths out.
        if (i + 1 < count) card->setPositionX(static_cast<float>(i * m_direction * step));
        if (card->getParent() == this) reorderChild(card, i);
    }
}

void ThrowCardArea::resetUI() {
    for (const RefPtr<ChanCard>& card : m_cards)
        if (card->getParent() == this) card->removeFromParentAndCleanup(true);
    m_cards.clear();
    calculatingSize();
}

/*
 * Lays eaten cards out in columns and keeps a reference to each one. getNextPosition tells a
 * caller where the coming cards will land, and addCards later puts them there; both use placeFor
 * with the current card count, so the two agree as long as the row does not change in between.
 */
#include "games/chan/EatedCardArea.h"

#include "games/chan/ChanCard.h"
#include "games/chan/ChanView.h"
#include "games/chan/rules/ChanCardRules.h"

using namespace eng;

float EatedCardArea::scaleRatio = 1;

EatedCardArea* EatedCardArea::create(ChanView* view) {
    return createRef<EatedCardArea>(view);
}

bool EatedCardArea::init(ChanView* view) {
    if (!Layer::init()) return false;
    m_view.reset(view);
    m_cards.reserve(20);
    // Made only to measure a card; it never joins the scene and is released when init returns.
    RefPtr<ChanCard> reference(ChanCard::create(ChanCardRules::kBack, false));
    m_cardSize = reference->getContentSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(6 * m_cardSize.width, 1.3f * m_cardSize.height));
    return true;
}

// Two held cards make one column, so count / 2 is the next free one. With count 4, direction -1
// and k 2, both cards get x = -2 widths, and they rise by 0 and 0.3 of a card height.
Vec2 EatedCardArea::placeFor(int count, int i, int k, int direction, const Size& cardSize) {
    // A single card sits at the foot of its column.
    const float rise = k > 1 ? static_cast<float>(i) * cardSize.height * 0.3f / static_cast<float>(k - 1) : 0;
    return Vec2(static_cast<float>(direction * (count / 2)) * cardSize.width, rise);
}

std::vector<Vec2> EatedCardArea::getNextPosition(int k) const {
    std::vector<Vec2> points;
    const int count = static_cast<int>(m_cards.size());
    for (int i = 0; i < k; ++i)
        points.push_back(convertToWorldSpace(placeFor(count, i, k, m_direction, m_cardSize)));
    return points;
}

Vec2 EatedCardArea::getNextAnchorPoint() const {
    // A row growing left anchors its cards at their right edge, so they extend away from the
    // start.
    return m_direction == 1 ? Vec2(0, 0) : Vec2(1, 0);
}

void EatedCardArea::addCards(const std::vector<ChanCard*>& cards) {
    const int count = static_cast<int>(m_cards.size());
    const int k = static_cast<int>(cards.size());
    for (int i = 0; i < k; ++i) {
        ChanCard* card = cards[static_cast<size_t>(i)];
        if (!card) continue;
        // Holds the card while it changes parents, since the old parent may own the last
        // reference.
        RefPtr<ChanCard> keep(card);
        if (card->getParent()) card->removeFromParentAndCleanup(false);
        card->setAnchorPoint(getNextAnchorPoint());
        card->setPosition(placeFor(count, i, k, m_direction, m_cardSize));
        card->setRotation(0);
        card->setScale(ChanCard::THROW_AND_EATE_SCALE);
        // Earlier cards get the higher z order, so the lower card covers the foot of the one above
        // it.
        addChild(card, 4 - i);
    }
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(m_cardSize.width * static_cast<float>(count / 2 + 1), m_cardSize.height * 1.3f));
    // Appended only after the loop above, so all cards of one call share the same count and
    // column.
    for (ChanCard* card : cards)
        if (card) m_cards.push_back(card);
}

void EatedCardArea::resetUI() {
    for (const RefPtr<ChanCard>& card : m_cards)
        if (card->getParent() == this) card->removeFromParentAndCleanup(true);
    m_cards.clear();
}

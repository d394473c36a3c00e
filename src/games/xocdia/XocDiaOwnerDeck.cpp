/*
 * Switches the player's own cards between two layouts: a large one for arranging and a small one
 * beside the seat. setSortDoneUI makes the switch and, for arranging, connects each card's touches
 * to the handlers here. A touch lifts a card, and moving it drags the card and lights the one
 * under the finger. The lifted and target pointers are shared by these steps and are dropped at
 * each switch, so neither outlives its layout.
 */
#include "games/xocdia/XocDiaOwnerDeck.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "games/table/GameProfile.h"
#include "games/xocdia/XocDiaCard.h"
#include "games/xocdia/XocDiaGameView.h"

using namespace eng;

namespace {

constexpr float kArrangeScale = 1.2f;
constexpr float kSeatScale = 0.75f;

}  // namespace

void XocDiaOwnerDeck::addCard(XocDiaCard* card) {
    const size_t before = m_cards.size();
    XocDiaDeck::addCard(card);
    // The base class may not take the card, so the priority is set only when the list has grown;
    // the new card's index is the old size.
    if (m_cards.size() > before) card->setTouchPriority(getTouchPriorityByIndex(static_cast<int>(before)));
}

Vec2 XocDiaOwnerDeck::getCardLocationUnready(int index) {
    int row = 0, column = 0;
    rowColumn(index, row, column);
    // Row 1, column 1 gives x = 90 - 5 = 85 and y = 85 - 3 = 82.
    return Vec2(static_cast<float>(column) * 50 * 1.8f - 5, static_cast<float>(row) * 50 * 1.7f - 3);
}

void XocDiaOwnerDeck::setSortDoneUI(bool done) {
    // The light goes out while the pointer is still known; once m_target is null, nothing here
    // could find the card again.
    if (m_target) m_target->setHighLight(false);
    m_lifted = nullptr;
    m_target = nullptr;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        XocDiaCard* card = m_cards[i];
        const int index = static_cast<int>(i);
        // A slide still running from an earlier switch would go on moving the card after it is
        // placed below.
        card->stopAllActions();
        card->setOpacity(255);
        // A drag raises the card's z-order and fades it, so both are put back here.
        reorderChild(card, getZOrderByIndex(index));
        if (done) {
            card->removeListener();
            card->setTouchEnabled(false);
            // Spawn runs the move and the scaling together, so the card shrinks as it slides home;
            // the arranging layout below is set at once, without a slide.
            card->runAction(Spawn::create(MoveTo::create(kCardMoveTime, getLocationByIndex(index)),
                                          ScaleTo::create(kCardMoveTime, kSeatScale)));
        } else {
            card->setAnchorPoint(Vec2(0, 0));
            card->setPosition(getCardLocationUnready(index));
            card->setScale(kArrangeScale);
            card->setTouchPriority(getTouchPriorityByIndex(index));
            card->setTouchEnabled(true);
            card->setCardTouchCallback(
                this, static_cast<TLMNCard::SEL_CardTouch>(&XocDiaOwnerDeck::onCardTouchBegan),
                static_cast<TLMNCard::SEL_CardTouch>(&XocDiaOwnerDeck::onCardTouchMoved),
                static_cast<TLMNCard::SEL_CardTouch>(&XocDiaOwnerDeck::onCardTouchEnded));
        }
    }
    getProfile()->setVisible(done);
    if (done) {
        for (Sprite* icon : m_rowIcons) icon->setVisible(false);
        // Leaving here means the row icons are not created until the arranging layout is first
        // needed.
        return;
    }
    // Built once and kept: later switches only hide them or fade them in again.
    if (m_rowIcons.empty()) {
        for (int k = 1; k <= 3; ++k) {
            char name[40];
            std::snprintf(name, sizeof name, "game/binh/mb_ic_0%d.png", k);
            Sprite* icon = Sprite::create(name);
            // With the anchor at the right edge the icon ends at x = -10, just left of the first
            // column at -5, however wide its picture is.
            icon->setAnchorPoint(Vec2(1, 0));
            // Icon k stands beside row k - 1 (the bottom row is the first).
            icon->setPosition(-10, getCardLocationUnready(k == 1 ? 8 : k == 2 ? 3 : 0).y);
            addChild(icon, getZOrderByIndex(kDragZIndex));
            m_rowIcons.push_back(icon);
        }
    }
    for (Sprite* icon : m_rowIcons) {
        // A fade left over from a quick switch back and forth is stopped, so two do not run on one
        // icon.
        icon->stopAllActions();
        icon->setVisible(true);
        icon->setOpacity(0);
        icon->runAction(Sequence::create(DelayTime::create(kIconDelay), FadeIn::create(kIconDelay)));
    }
}

int XocDiaOwnerDeck::indexOf(const Node* card) const {
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cards[i] == card) return static_cast<int>(i);
    // The touch handlers drop a node that is not among the cards.
    return -1;
}

void XocDiaOwnerDeck::setTarget(XocDiaCard* card) {
    // Moves arrive often while the finger stays over one card, so an unchanged target costs
    // nothing.
    if (m_target == card) return;
    if (m_target) m_target->setHighLight(false);
    m_target = card;
    if (m_target) m_target->setHighLight(true);
}

void XocDiaOwnerDeck::onCardTouchBegan(Node* node, Touch*) {
    const int index = indexOf(node);
    if (index < 0) return;
    XocDiaCard* card = m_cards[static_cast<size_t>(index)];
    // A second touch on the lifted card must not raise it by another kLift.
    if (m_lifted == card) return;
    if (m_lifted) m_lifted->setPositionY(m_lifted->getPositionY() - kLift);
    card->setPositionY(card->getPositionY() + kLift);
    m_lifted = card;
}

void XocDiaOwnerDeck::onCardTouchMoved(Node* node, Touch* touch) {
    const int index = indexOf(node);
    if (index < 0 || !touch) return;
    XocDiaCard* card = m_cards[static_cast<size_t>(index)];
    // Card positions are relative to this deck, so the touch is converted before it is used for
    // the card or the lookup.
    const Vec2 at = convertTouchToNodeSpace(touch);
    card->setPosition(at);
    reorderChild(card, getZOrderByIndex(kDragZIndex));
    card->setOpacity(kDragOpacity);
    const int under = getCardIndexByLocation(at);
    // No slot, the dragged card's own slot or a slot with no card yet all clear the target.
    if (under < 0 || under == index || static_cast<size_t>(under) >= m_cards.size())
        setTarget(nullptr);
    else
        setTarget(m_cards[static_cast<size_t>(under)]);
}

void XocDiaOwnerDeck::onCardTouchEnded(Node*, Touch*) {}

void XocDiaOwnerDeck::ShowSttFisrt() {
    if (m_view) m_view->resetTableStt();
}

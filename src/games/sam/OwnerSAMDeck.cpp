/*
 * Lays out the player's own seat as a row of cards 50 units apart and keeps the selection as a
 * list of row indices beside the card list. A card's place, draw order and touch priority all
 * follow from its index. addCard computes them for the new last card, and reloadGui computes them
 * again for the whole row after a removal or a selection change. Because the selection names
 * indices and not cards, it cannot outlive a change in the row's order.
 */
#include "games/sam/OwnerSAMDeck.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/GameProfile.h"
#include "games/tlmn/TLMNCard.h"
#include "ui/ButtonUtil.h"

using namespace eng;

namespace {
const char* const kButton = "function_sbutton_blue_normal.9.png";
}

OwnerSAMDeck* OwnerSAMDeck::create() {
    return createRef<OwnerSAMDeck>();
}

bool OwnerSAMDeck::init() {
    if (!SAMDeck::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setContentSize(Size(win.width, 120));
    m_seat->setPosition(0, 0);
    const Color3B pressed(166, 166, 166);
    MenuItemSprite* sort = ButtonUtil::createButtonWith9patch(
        kButton, pressed, 255, 100, 54, this, static_cast<SEL_MenuHandler>(&OwnerSAMDeck::sortCard));
    sort->setAnchorPoint(Vec2(0, 0));
    sort->setPosition(win.width - 100, 60);
    MenuItemSprite* second =
        ButtonUtil::createButtonWith9patch(kButton, pressed, 255, 100, 54, nullptr, nullptr);
    second->setAnchorPoint(Vec2(0, 0));
    second->setPosition(win.width - 100, 3);
    m_menu = Menu::create(sort, second);
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(-100);
    // Touches stay off until onEnter turns them on, and onExit turns them off again, so the
    // buttons answer only while the seat is on stage.
    m_menu->setTouchEnabled(false);
    addChild(m_menu);
    m_cardIndex = -1;
    return true;
}

void OwnerSAMDeck::onEnter() {
    SAMDeck::onEnter();
    m_menu->setTouchEnabled(true);
}

void OwnerSAMDeck::onExit() {
    m_menu->setTouchEnabled(false);
    SAMDeck::onExit();
}

Vec2 OwnerSAMDeck::getLocationByIndex(int index) const {
    // Index 0 stands at x 100 and index 3 at 50 * 3 + 100 = 250.
    return Vec2(50.0f * static_cast<float>(index) + 100, 0);
}

int OwnerSAMDeck::getIndexByLocation(const Vec2& point) const {
    // Reverses getLocationByIndex: x 270 gives 170 / 50 = 3.4, cut to 3. The cast cuts toward
    // zero, so x 60 also gives 0, and the result is not limited to the cards present.
    return static_cast<int>((point.x - 100) / 50);
}

Vec2 OwnerSAMDeck::nextCardPos() const {
    // The current size is the index the next addCard will use, so this matches where that card
    // will be placed.
    return convertToWorldSpace(getLocationByIndex(static_cast<int>(m_cards.size())));
}

int OwnerSAMDeck::indexOf(const TLMNCard* card) const {
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cards[i].get() == card) return static_cast<int>(i);
    return -1;
}

void OwnerSAMDeck::addCard(TLMNCard* card) {
    // A null card or one beyond kCapacity is ignored and the row stays as it was.
    if (!card || static_cast<int>(m_cards.size()) >= kCapacity) return;
    const int i = static_cast<int>(m_cards.size());
    addChild(card, getZOrderByIndex(i));
    card->setAnchorPoint(Vec2(0, 0));
    card->setPosition(getLocationByIndex(i));
    card->setCardStatus(true);
    card->setTouchPriority(getTouchPriorityByIndex(i));
    card->setTouchEnabled(true);
    card->setCardTouchCallback(this, static_cast<TLMNCard::SEL_CardTouch>(&OwnerSAMDeck::onCardTouchedBegan),
                               static_cast<TLMNCard::SEL_CardTouch>(&OwnerSAMDeck::onCardTouchedMoved),
                               static_cast<TLMNCard::SEL_CardTouch>(&OwnerSAMDeck::onCardTouchedEnded));
    m_cards.emplace_back(card);
}

void OwnerSAMDeck::removeCard(TLMNCard* card) {
    const int at = indexOf(card);
    // Removing a card shifts the indices behind it, so the whole selection goes, even when the
    // card is not in this row.
    m_selected.clear();
    if (at < 0) return;
    // Erasing and removeFromParent each give up a reference; this one keeps the card alive until
    // both are done.
    RefPtr<TLMNCard> keep = m_cards[static_cast<size_t>(at)];
    m_cards.erase(m_cards.begin() + at);
    keep->setTouchEnabled(false);
    keep->removeFromParent();
    reloadGui();
}

void OwnerSAMDeck::reloadGui() {
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const int index = static_cast<int>(i);
        TLMNCard* card = m_cards[i].get();
        Vec2 at = getLocationByIndex(index);
        // Starting from the unraised place each time lets a card that is no longer selected drop
        // back to y 0.
        if (isSelected(index)) at.y = kSelectedY;
        card->setPosition(at);
        reorderChild(card, getZOrderByIndex(index));
        card->setTouchPriority(getTouchPriorityByIndex(index));
    }
}

bool OwnerSAMDeck::isSelected(int index) const {
    return std::find(m_selected.begin(), m_selected.end(), index) != m_selected.end();
}

void OwnerSAMDeck::selectCard(int index, bool redraw) {
    // Refusing a repeated index keeps each one in the selection at most once.
    if (index < 0 || index >= static_cast<int>(m_cards.size()) || isSelected(index)) return;
    m_selected.push_back(index);
    if (redraw) reloadGui();
}

void OwnerSAMDeck::selectCard(const std::vector<int>& indices) {
    // Redraws once after the loop instead of once for each index.
    for (int index : indices) selectCard(index, false);
    reloadGui();
}

void OwnerSAMDeck::selectCardById(int id) {
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (m_cards[i]->getId() == id) {
            // Nothing is redrawn here; the card rises at the next reloadGui. The first card with
            // the id wins.
            selectCard(static_cast<int>(i), false);
            return;
        }
}

void OwnerSAMDeck::unSelectCard(int index, bool redraw) {
    // An index that is not selected leaves the list unchanged.
    m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), index), m_selected.end());
    if (redraw) reloadGui();
}

TLMNCard* OwnerSAMDeck::getCardSpr(int id) const {
    for (const auto& card : m_cards)
        if (card->getId() == id) return card.get();
    return nullptr;
}

void OwnerSAMDeck::onCardMoveBackEnd(Node* card) {
    // A node that is not a card becomes null here, and since addCard refuses null, indexOf then
    // gives -1 and nothing is reordered.
    const int at = indexOf(dynamic_cast<TLMNCard*>(card));
    if (at >= 0) reorderChild(card, getZOrderByIndex(at));
}

void OwnerSAMDeck::sortCard(Ref* sender) {
    (void)sender;
}

void OwnerSAMDeck::onCardTouchedBegan(Node* card, Touch* touch) {
    (void)card;
    (void)touch;
}

void OwnerSAMDeck::onCardTouchedMoved(Node* card, Touch* touch) {
    (void)card;
    (void)touch;
}

void OwnerSAMDeck::onCardTouchedEnded(Node* card, Touch* touch) {
    (void)card;
    (void)touch;
}

void OwnerSAMDeck::onCardDealEnd(Node* card) {
    (void)card;
}

/*
 * Shows an opponent's hand as a single card back. addCard reveals the back and holds the dealt
 * card as a child until the deal-end callbacks remove it, and reload hides the back again.
 */
#include "games/sam/OpposerSAMDeck.h"

#include "engine/sprites/Sprite.h"
#include "games/table/GameProfile.h"
#include "games/tlmn/TLMNCard.h"

using namespace eng;

OpposerSAMDeck* OpposerSAMDeck::create() {
    return createRef<OpposerSAMDeck>();
}

bool OpposerSAMDeck::init() {
    if (!SAMDeck::init()) return false;
    // The back has to exist before setLocation, which positions it.
    m_back = Sprite::create(kBack);
    m_back->setAnchorPoint(Vec2(0, 0));
    m_back->setVisible(false);
    addChild(m_back);
    setLocation(0);
    return true;
}

void OpposerSAMDeck::setLocation(int location) {
    if (location == m_location) return;
    m_location = location;
    if (location == 0 || location == 2) {
        m_seat->setPosition(0, 0);
        m_back->setPosition(70, 0);
        setContentSize(Size(200, 120));
    } else {
        m_seat->setPosition(0, 80);
        m_back->setPosition(0, 0);
        setContentSize(Size(50, 200));
    }
}

void OpposerSAMDeck::addCard(TLMNCard* card) {
    // The back appears even when no card node is passed.
    m_back->setVisible(true);
    if (card) addChild(card);
}

void OpposerSAMDeck::reload() {
    m_back->setVisible(false);
}

void OpposerSAMDeck::onCardDealEnd(Node* card) {
    // The parent test leaves alone a card that has since moved to another node.
    if (card && card->getParent() == this) card->removeFromParent();
}

void OpposerSAMDeck::onAddCardDone(Node* card) {
    onCardDealEnd(card);
}

Vec2 OpposerSAMDeck::nextCardPos() const {
    // The back is a direct child, so its position is already in this deck's space, as the
    // conversion expects.
    return convertToWorldSpace(m_back->getPosition());
}

/*
 * Places another player's seat at the table and shows its cards at half size. The location decides
 * which side the profile, the bet plate and the cards stand on, and init gives location 1 as a
 * start. The card positions come from getLocationByIndex, which both the state images and setCard
 * use, so a change there moves all of them together. At the end of a hand notiEndCards passes its
 * cards one by one to setCard and then turns each face up.
 */
#include "games/lieng/LiengOppDeck.h"

#include <algorithm>

#include "com/security/model/SoundManager.h"
#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

LiengOppDeck* LiengOppDeck::create() {
    return createRef<LiengOppDeck>();
}

bool LiengOppDeck::init() {
    if (!LiengDeck::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    m_frame = Sprite::create("game/binh/mb_khung_03.png");
    m_frame->setAnchorPoint(Vec2(0, 0));
    m_frame->setPosition(0, 0);
    m_frame->setScale(1.05f);
    addChild(m_frame);
    m_profile->setIgnoreAnchorPointForPosition(false);
    setLocation(1);
    return true;
}

Vec2 LiengOppDeck::getLocationByIndex(int index) const {
    Vec2 start(5, 5);
    // Seat 3 starts its cards right of the profile, so setLocation has to place the profile before
    // it asks for a card position.
    if (m_location == 3) start = Vec2(m_profile->getPositionX() + m_profile->getContentSize().width + 15, 27);
    Vec2 offset(160, -35);
    if (m_location == 1 || m_location == 2) offset = Vec2(45, -35);
    if (m_location == 3) offset = Vec2(30, -60);
    // Card 1 at location 1 lands at x = 5 + 45 + 30 - 2 = 78 and y = 5 - 35 + 80 = 50.
    return Vec2(start.x + offset.x + 30 * index - 2, start.y + offset.y + 80);
}

void LiengOppDeck::onCardDealEnd(Ref* object) {
    (void)object;
    onReady(true);
}

void LiengOppDeck::setLocation(int location) {
    m_location = location;
    const bool right = location == 1 || location == 2;
    // The bet plate stands on the side of the seat that faces the pot.
    const float plateWidth = m_betPlate->getContentSize().width;
    // The frame is drawn scaled, wider than the seat's own size.
    const float seatWidth = std::max(kWidth, m_frame ? m_frame->boundingBox().size.width : 0.f);
    if (right) {
        m_profile->setAnchorPoint(Vec2(1, 0.5f));
        m_profile->setPosition(kWidth - 5, kHeight / 2);
        m_betPlate->setPosition(-plateWidth / 2 - 8, kHeight / 2 - 20);
    } else if (location == 3) {
        m_profile->setAnchorPoint(Vec2(0, 0.5f));
        m_profile->setPosition(5, kHeight / 2);
        m_betPlate->setPosition(kWidth / 2 + 40, -m_betPlate->getContentSize().height - 8);
    } else {
        m_profile->setAnchorPoint(Vec2(0, 0.5f));
        m_profile->setPosition(10, kHeight / 2);
        m_betPlate->setPosition(seatWidth + plateWidth / 2 + 8, kHeight / 2 - 20);
    }
    // Cards are drawn at half scale from their lower left corner, so a quarter of the full size
    // reaches the centre of the middle card.
    const Vec2 cards = getLocationByIndex(1) + Vec2(LiengCard::kWidth * 0.25f, LiengCard::kHeight * 0.25f);
    m_holdImage->setPosition(cards.x, cards.y + LiengCard::kHeight * 0.25f + 5);
    m_stateImage->setPosition(cards);
    const float half = m_profile->getContentSize().width / 2;
    // The profile is anchored at its right edge on the right-hand seats and at its left edge
    // elsewhere, so half its width leads to its centre with opposite signs.
    m_loseOverlay->setPosition(m_profile->getPosition() + Vec2(right ? -half : half, 0));
}

void LiengOppDeck::notiEndCards(const std::vector<LiengCardLogic>& cards) {
    if (cards.empty()) return;
    hidePlayerState();
    SoundManager::playShowPhom();
    for (size_t i = 0; i < cards.size() && i < 3; ++i) {
        LiengCard* card = LiengCard::create(&cards[i]);
        setCard(card, static_cast<int>(i), false);
        card->openCard();
    }
}

void LiengOppDeck::setCard(LiengCard* card, int index, bool shown) {
    if (!card || index < 0) return;
    card->setAnchorPoint(Vec2(0, 0));
    card->setPosition(getLocationByIndex(index));
    card->setCardStatus(shown);
    card->setScale(0.5f);
    card->setTouchPriority(kCardPriority - index);
    const size_t i = static_cast<size_t>(index);
    // An index past the end appends the card whatever its number, so new cards must come in rising
    // order to match their positions.
    if (i < m_cards.size()) {
        m_cards[i]->removeFromParent();
        m_cards[i].reset(card);
    } else {
        m_cards.emplace_back(card);
    }
    addChild(card, kCardZOrder + index);
}

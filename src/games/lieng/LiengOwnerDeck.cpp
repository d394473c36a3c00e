#include "games/lieng/LiengOwnerDeck.h"

#include "engine/sprites/Sprite.h"
#include "games/lieng/LiengCard.h"
#include "games/table/GameProfile.h"

using namespace eng;

LiengOwnerDeck* LiengOwnerDeck::create() {
    return createRef<LiengOwnerDeck>();
}

bool LiengOwnerDeck::init() {
    if (!LiengDeck::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    m_frame = Sprite::create("game/binh/mb_khung_01.png");
    m_frame->setAnchorPoint(Vec2(0, 0));
    m_frame->setPosition(0, 0);
    addChild(m_frame);
    m_profile->setIgnoreAnchorPointForPosition(false);
    m_profile->setAnchorPoint(Vec2(0, 0.5f));
    m_profile->setPosition(15, kHeight / 2);
    setLocation(0);
    return true;
}

Vec2 LiengOwnerDeck::getLocationByIndex(int index) const {
    const Size f = m_frame->getContentSize();
    return Vec2(m_frame->getPositionX() + f.width / 2 - 85 + 55 * index, m_frame->getPositionY() + 25);
}

void LiengOwnerDeck::upAllCard() {
    for (const auto& card : m_cards) card->closeCard();
}

void LiengOwnerDeck::onCardDealEnd(Ref* object) {
    (void)object;
    for (const auto& card : m_cards) {
        const LiengCardLogic logic = card->getLiengCardLogic();
        card->setCardLogic(&logic);
    }
}

void LiengOwnerDeck::setLocation(int location) {
    m_location = location;
    const Size f = m_frame->getContentSize();
    m_betPlate->setPosition(f.width / 2 + 30, f.height + 8);
    m_holdImage->setPosition(f.width / 2 + 30, f.height + 50);
    m_stateImage->setPosition(f.width / 2 + 30, f.height / 2);
    m_loseOverlay->setPosition(m_profile->getPosition() + Vec2(m_profile->getContentSize().width / 2, 0));
}

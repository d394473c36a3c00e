/*
 * Maps a card id to its picture, rank and suit, and keeps the sprite in step with the id and the
 * open flag. Both init() and setId() set the flag before resetUI(), which reads it to decide
 * whether the face is visible. openCard() animates the same flag from back to face.
 */
#include "games/bacaynguhanh/BaCayNguHanhCard.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Ref.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/rules/CardId.h"

using namespace eng;

// These words go into picture names as they stand, so spelling and order must match the sprite
// frames.
const char* const BaCayNguHanhCard::kSuitWords[4] = {"spade", "club", "heart", "diamon"};
const char* const BaCayNguHanhCard::kRankWords[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};

// The range check guards both table lookups. Id 50 gives rank 12 and suit 2, so
// util/card/Cards_heart_K.png.
std::string BaCayNguHanhCard::faceName(int id) {
    if (!cardrules::isCardId(id)) return {};
    return std::string("util/card/Cards_") + kSuitWords[id & 3] + "_" + kRankWords[id >> 2] + ".png";
}

BaCayNguHanhCard* BaCayNguHanhCard::create(int id) {
    return createRef<BaCayNguHanhCard>(id);
}

bool BaCayNguHanhCard::init(int id) {
    if (!TLMNCard::init(id)) return false;
    // A card made with a face shows it.
    setCardStatus(true);
    resetUI();
    return true;
}

void BaCayNguHanhCard::setId(int id) {
    TLMNCard::setId(id);
    setCardStatus(true);
    resetUI();
}

void BaCayNguHanhCard::resetUI() {
    Sprite* face = getFace();
    if (!face) return;
    // When no frame has that name the old picture stays, and only the visibility is updated.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(faceName(getId())))
        face->setDisplayFrame(frame);
    face->setVisible(isFaceUp());
}

int BaCayNguHanhCard::getNum() const {
    return getId() == kFaceDown ? -1 : getId() >> 2;
}

int BaCayNguHanhCard::getType() const {
    return getId() == kFaceDown ? -1 : getId() & 3;
}

void BaCayNguHanhCard::setHighLight(bool on) {
    if (m_yellow == on) return;
    m_yellow = on;
    if (getFace()) getFace()->setColor(on ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}

void BaCayNguHanhCard::openCard() {
    // The back shows while it turns away; the face comes in on the second half.
    setCardStatus(false);
    WeakRef<BaCayNguHanhCard> weak(this);
    // The first turn runs from 0 to 90 degrees and the second from 270 to 360, so the swap happens
    // while the card is edge-on. The weak reference covers a card that is gone by then.
    runAction(Sequence::create(OrbitCamera::create(kTurn, 1, 0, 0, 90, 0, 0), CallFunc::create([weak] {
                                   if (BaCayNguHanhCard* c = weak.get()) c->setCardStatus(true);
                               }),
                               OrbitCamera::create(kTurn, 1, 0, 270, 90, 0, 0)));
}

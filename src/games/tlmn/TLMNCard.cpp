/*
 * Draws a card as a back sprite with a face picture laid over it as a child. setId replaces the
 * face and leaves it hidden, and setCardStatus shows it, so a card has to be turned up again after
 * each new id. Touch is registered only while it is enabled and the card is running, and claimed
 * touches go to the relay.
 */
#include "games/tlmn/TLMNCard.h"

#include <cstdio>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "games/rules/CardId.h"

using namespace eng;

// These words go into picture file names as they stand, and their order follows the suit and rank
// parts of the id.
const char* const TLMNCard::kSuitWords[4] = {"spade", "club", "diamon", "heart"};
const char* const TLMNCard::kRankWords[13] = {"3",  "4", "5", "6", "7", "8", "9",
                                              "10", "J", "Q", "K", "A", "2"};

std::string TLMNCard::faceName(int id) {
    if (!cardrules::isCardId(id)) return {};
    // The low two bits pick the suit and the rest the rank: id 22 gives suit 2 and rank 5, hence
    // "util/card/Cards_diamon_8.png".
    return std::string("util/card/Cards_") + kSuitWords[id & 3] + "_" + kRankWords[id >> 2] + ".png";
}

TLMNCard* TLMNCard::create() {
    return createRef<TLMNCard>(kFaceDown);
}

TLMNCard* TLMNCard::create(int id) {
    return createRef<TLMNCard>(id);
}

bool TLMNCard::init(int id) {
    if (!initWithSpriteFrameName(kBackFrame)) return false;
    setId(id);
    return true;
}

void TLMNCard::describe(std::string& out) const {
    Sprite::describe(out);
    char buf[64];
    std::snprintf(buf, sizeof buf, " card=%d%s%s", m_id, m_faceUp ? " up" : "", m_highLight ? " grey" : "");
    out += buf;
}

void TLMNCard::setId(int id) {
    if (m_face) {
        m_face->removeFromParent();
        m_face = nullptr;
    }
    m_faceUp = false;
    // An id that is no card leaves just the back, and setCardStatus then has no effect.
    if (!cardrules::isCardId(id)) {
        m_id = kFaceDown;
        return;
    }
    m_id = id;
    m_face = Sprite::create(faceName(id));
    m_face->setAnchorPoint(Vec2(0, 0));
    m_face->setPosition(0, 0);
    m_face->setVisible(false);
    // The new face takes the card's present tint, so a greyed card stays grey under a new id.
    m_face->setColor(getColor());
    addChild(m_face);
}

int TLMNCard::getNum() const {
    return cardrules::cardNumber(m_id);
}

int TLMNCard::getType() const {
    return cardrules::cardSuit(m_id);
}

// A null card counts as lower; otherwise the number decides and the suit only breaks ties.
int TLMNCard::compare(const TLMNCard* other) const {
    if (!other) return 1;
    if (getNum() != other->getNum()) return getNum() > other->getNum() ? 1 : -1;
    if (getType() != other->getType()) return getType() > other->getType() ? 1 : -1;
    return 0;
}

void TLMNCard::setCardStatus(bool faceUp) {
    if (m_id == kFaceDown || !m_face) return;
    m_faceUp = faceUp;
    m_face->setVisible(faceUp);
}

void TLMNCard::setHighLight(bool on) {
    if (m_highLight == on) return;
    m_highLight = on;
    const Color3B tint =
        on ? Color3B(kHighlightGrey, kHighlightGrey, kHighlightGrey) : Color3B(255, 255, 255);
    setColor(tint);
    if (m_face) m_face->setColor(tint);
}

void TLMNCard::setTouchEnabled(bool on) {
    if (m_touchEnabled == on) return;
    m_touchEnabled = on;
    // Off stage only the flag changes, and onEnter registers the card later.
    if (!isRunning()) return;
    if (on)
        registerTouch();
    else
        unregisterTouch();
}

void TLMNCard::setTouchPriority(int priority) {
    // Giving a priority also turns touch on, even when the priority itself is unchanged.
    if (!m_touchEnabled) setTouchEnabled(true);
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void TLMNCard::registerTouch() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (!dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, m_touchPriority, true);
}

void TLMNCard::unregisterTouch() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void TLMNCard::onEnter() {
    Sprite::onEnter();
    if (m_touchEnabled) registerTouch();
}

void TLMNCard::onExit() {
    unregisterTouch();
    Sprite::onExit();
}

bool TLMNCard::onTouchBegan(Touch* touch) {
    if (!m_touchEnabled || !isVisible()) return false;
    const Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
    relayBegan(this, touch);
    return true;
}

void TLMNCard::onTouchMoved(Touch* touch) {
    relayMoved(this, touch);
}

void TLMNCard::onTouchEnded(Touch* touch) {
    relayEnded(this, touch);
}

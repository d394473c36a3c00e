/*
 * Draws one Lieng card and passes touches on it to a listener. m_logic holds the values and
 * m_image is a child sprite that showImage replaces whenever the picture changes, while m_shown
 * carries the visibility over to the new one. Touch registration follows both the enabled flag and
 * the card's time on stage, so setTouchEnabled, onEnter and onExit have to agree on it.
 */
#include "games/lieng/LiengCard.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {

const char* const kSuitWords[] = {"spade", "club", "heart", "diamon"};
const char* const kRankWords[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

}  // namespace

// Suits and ranks count from 1 and the word tables from 0, hence the - 1: id 11 with suit 3 gives
// "util/card/Cards_heart_J.png". The isCard test has to come before the lookups.
std::string LiengCard::faceName(const LiengCardLogic& logic) {
    if (!LiengCardLogic::isCard(logic.id, logic.suit)) return kBackFrame;
    return std::string("util/card/Cards_") + kSuitWords[logic.suit - 1] + "_" + kRankWords[logic.id - 1] +
           ".png";
}

LiengCard* LiengCard::create(const LiengCardLogic* logic) {
    auto* card = new LiengCard();
    if (card->init(logic)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool LiengCard::init(const LiengCardLogic* logic) {
    if (!Sprite::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    if (logic) m_logic = *logic;
    // Values that are not a card are replaced as a whole by the default ones, so no half-valid
    // pair is kept.
    if (!LiengCardLogic::isCard(m_logic.id, m_logic.suit)) m_logic = LiengCardLogic{};
    showImage(faceName(m_logic));
    return true;
}

void LiengCard::describe(std::string& out) const {
    Sprite::describe(out);
    out += " card=" + std::to_string(m_logic.id) + "/" + std::to_string(m_logic.suit);
}

void LiengCard::showImage(const std::string& frame) {
    if (m_image) m_image->removeFromParent();
    m_image = Sprite::create(frame);
    m_image->setPosition(kWidth / 2, kHeight / 2);
    m_image->setVisible(m_shown);
    addChild(m_image);
}

// Goes by the picture's name, not its visibility, so it is already true in the first half of a
// turn, while the face is still hidden.
bool LiengCard::isFaceShown() const {
    return m_image && m_image->getDisplayName() != kBackFrame;
}

void LiengCard::setCardLogic(const LiengCardLogic* logic) {
    m_logic = logic ? *logic : LiengCardLogic{};
    if (!LiengCardLogic::isCard(m_logic.id, m_logic.suit)) m_logic = LiengCardLogic{};
    showImage(faceName(m_logic));
    setCardStatus(true);
}

void LiengCard::openCard() {
    showImage(faceName(m_logic));
    setCardStatus(true);
    Sprite* back = Sprite::create(kBackFrame);
    back->setPosition(kWidth / 2, kHeight / 2);
    addChild(back, 1);
    // The back turns from 0 to 90 degrees in 0.25 s and hides edge-on. The face waits those 0.25
    // s, then turns from 270 to 360, and the back removes itself at 0.5 s.
    back->runAction(Sequence::create(OrbitCamera::create(kTurnSeconds, 1, 0, 0, 90, 0, 0), Hide::create(),
                                     DelayTime::create(kTurnSeconds), RemoveSelf::create()));
    // Hidden directly and not through setCardStatus, so m_shown stays true during the turn.
    m_image->setVisible(false);
    m_image->runAction(Sequence::create(DelayTime::create(kTurnSeconds), Show::create(),
                                        OrbitCamera::create(kTurnSeconds, 1, 0, 270, 90, 0, 0)));
}

// Only the picture changes; m_logic is kept, so openCard can bring back the same face.
void LiengCard::closeCard() {
    showImage(kBackFrame);
}

void LiengCard::setCardStatus(bool shown) {
    m_shown = shown;
    if (m_image) m_image->setVisible(shown);
}

void LiengCard::setHighLight(bool on) {
    m_highLight = on;
    setColor(on ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}

void LiengCard::setTouchEnabled(bool on) {
    if (m_touchEnabled == on) return;
    m_touchEnabled = on;
    // Off stage only the flag is stored, and onEnter registers the card later.
    if (!isRunning()) return;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (on && !dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    if (!on) dispatcher->removeDelegate(this);
}

// The priority is kept for the next registration and applied at once if the card is registered
// now.
void LiengCard::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void LiengCard::onEnter() {
    Sprite::onEnter();
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_touchEnabled && !dispatcher->isRegistered(this))
        dispatcher->addTargetedDelegate(this, m_touchPriority, true);
}

// Unregisters even while m_touchEnabled stays set, so the dispatcher keeps no pointer to a card
// off stage and onEnter can register it again.
void LiengCard::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool LiengCard::onTouchBegan(Touch* touch) {
    if (!m_touchEnabled || !isVisible()) return false;
    // The test runs in the card's own space, so moving the card needs no change here. The edges
    // count as inside: (125, 165) is a hit, (126, 10) is not.
    const Vec2 p = convertTouchToNodeSpace(touch);
    if (p.x < 0 || p.y < 0 || p.x > kWidth || p.y > kHeight) return false;
    relayBegan(this, touch);
    return true;
}

void LiengCard::onTouchMoved(Touch* touch) {
    relayMoved(this, touch);
}

void LiengCard::onTouchEnded(Touch* touch) {
    relayEnded(this, touch);
}

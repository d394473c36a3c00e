#include "games/bacay/BaCayCard.h"

#include <cstdio>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace eng;

const char* const BaCayCard::cardType[4] = {"spade", "club", "heart", "diamon"};
const char* const BaCayCard::cardNum[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

namespace {
bool isCard(int id) {
    return id >= 0 && id <= 51;
}
}  // namespace

std::string BaCayCard::imageName(int id) {
    if (!isCard(id)) return kBackFrame;
    return std::string("util/card/Cards_") + cardType[id & 3] + "_" + cardNum[id >> 2] + ".png";
}

BaCayCard* BaCayCard::create(int id) {
    return createRef<BaCayCard>(id);
}

bool BaCayCard::init(int id) {
    if (!Sprite::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2 middle(kWidth / 2 - 20, kHeight / 2 - 20);
    m_face = Sprite::create(imageName(-1));
    m_face->setPosition(middle);
    addChild(m_face);
    m_back = Sprite::create(kBackFrame);
    m_back->setPosition(middle);
    addChild(m_back);
    m_open = isCard(id);
    setId(id);
    return true;
}

void BaCayCard::describe(std::string& out) const {
    Sprite::describe(out);
    char buf[48];
    std::snprintf(buf, sizeof buf, " card=%d%s", m_id, m_open ? " open" : "");
    out += buf;
}

void BaCayCard::setId(int id) {
    if (!isCard(id)) {
        m_id = kFaceDown;
        m_open = false;
    } else {
        m_id = id;
    }
    m_face->setDisplayFrame(imageName(m_id));
    applyOpen();
}

void BaCayCard::applyOpen() {
    const bool faceUp = m_id != kFaceDown && m_open;
    m_face->setVisible(faceUp || m_id == kFaceDown);
    m_back->setVisible(!faceUp && m_id != kFaceDown);
}

void BaCayCard::setCardStatus(bool open) {
    ENG_LOGD("setcard_status--->%d---%d", m_open ? 1 : 0, m_id);
    if (m_id == kFaceDown) return;
    m_open = open;
    applyOpen();
}

void BaCayCard::openCard() {
    if (m_id == kFaceDown) return;
    m_face->stopAllActions();
    m_back->stopAllActions();
    m_face->setVisible(false);
    m_back->setVisible(true);
    m_open = true;
    const float half = kFlipSeconds / 2;
    m_back->runAction(Sequence::create(OrbitCamera::create(half, 1, 0, 0, 90, 0, 0), Hide::create(),
                                       DelayTime::create(half), nullptr));
    m_face->runAction(Sequence::create(DelayTime::create(half), Show::create(),
                                       OrbitCamera::create(half, 1, 0, 270, 90, 0, 0), nullptr));
}

void BaCayCard::setHighLight(bool on) {
    if (on == m_highLighted) return;
    m_highLighted = on;
    m_face->setColor(on ? Color3B(255, 255, 0) : Color3B(255, 255, 255));
}

void BaCayCard::setTouchEnabled(bool on) {
    m_touchEnabled = on;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (on && m_onScreen) {
        if (!dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    } else {
        dispatcher->removeDelegate(this);
    }
}

void BaCayCard::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void BaCayCard::setCardTouchCallback(Ref* target, SEL_CardTouch began, SEL_CardTouch moved,
                                     SEL_CardTouch ended) {
    m_target.reset(target);
    m_began = began;
    m_moved = moved;
    m_ended = ended;
}

void BaCayCard::onEnter() {
    Sprite::onEnter();
    m_onScreen = true;
    if (m_touchEnabled) setTouchEnabled(true);
}

void BaCayCard::onExit() {
    m_onScreen = false;
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool BaCayCard::onTouchBegan(Touch* touch) {
    const Vec2 at = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, kWidth, kHeight).containsPoint(at)) return false;
    call(m_began, touch);
    return true;
}

void BaCayCard::onTouchMoved(Touch* touch) {
    call(m_moved, touch);
}

void BaCayCard::onTouchEnded(Touch* touch) {
    call(m_ended, touch);
}

void BaCayCard::call(SEL_CardTouch selector, Touch* touch) {
    Ref* target = m_target.get();
    if (target && selector) (target->*selector)(this, touch);
}

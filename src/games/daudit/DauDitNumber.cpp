#include "games/daudit/DauDitNumber.h"

#include <cstdio>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {
constexpr float kFlipDelay = 0.25f;
constexpr float kFlipSeconds = 0.25f;
bool isDigit(int value) {
    return value >= 0 && value <= 9;
}
}  // namespace

std::string DauDitNumber::digitImage(int value, int style) {
    if (!isDigit(value)) return {};
    const char* family = style == RETURNED ? "plus" : style == ROW_DIGIT ? "dd" : "lose";
    char name[64];
    std::snprintf(name, sizeof name, "game/text/countdownnum/number/%s_%d.png", family, value);
    return name;
}

DauDitNumber* DauDitNumber::create(int value, int style) {
    return createRef<DauDitNumber>(value, style);
}

bool DauDitNumber::init(int value, int style) {
    if (!Sprite::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_value = isDigit(value) ? value : kNone;
    m_style = style;
    const Vec2 middle(kWidth / 2 - 60, kHeight / 2 - 20);
    if (style == RETURNED || style == NOT_RETURNED) {
        m_background =
            Sprite::create(style == RETURNED ? "game/daudit/number2.png" : "game/daudit/number1.png");
        m_background->setPosition(middle);
        addChild(m_background);
    }
    if (m_value != kNone) {
        m_digit = Sprite::create(digitImage(m_value, style));
        m_digit->setScale(0.6f);
        m_digit->setPosition(middle);
        addChild(m_digit, 1);
    }
    m_shown = m_value != kNone;
    return true;
}

void DauDitNumber::describe(std::string& out) const {
    Sprite::describe(out);
    char buf[48];
    std::snprintf(buf, sizeof buf, " number=%d style=%d%s", m_value, m_style, m_shown ? " shown" : "");
    out += buf;
}

void DauDitNumber::openCard() {
    setVisible(true);
    if (!m_digit) return;
    m_digit->stopAllActions();
    m_digit->setVisible(false);
    m_shown = true;
    m_digit->runAction(Sequence::create(DelayTime::create(kFlipDelay), Show::create(),
                                        OrbitCamera::create(kFlipSeconds, 1, 0, 270, 90, 0, 0), nullptr));
}

void DauDitNumber::setCardStatus(bool shown) {
    ENG_LOGD("setcard_status--->%d---%d", m_shown ? 1 : 0, m_value);
    if (!m_digit) return;
    m_shown = shown;
    m_digit->setVisible(shown);
}

void DauDitNumber::setColor(const Color3B& color) {
    if (m_digit) m_digit->setColor(color);
}

void DauDitNumber::setOpacity(uint8_t opacity) {
    if (m_digit) m_digit->setOpacity(opacity);
}

void DauDitNumber::setTouchEnabled(bool on) {
    m_touchEnabled = on;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (on && m_onScreen) {
        if (!dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, m_touchPriority, true);
    } else {
        dispatcher->removeDelegate(this);
    }
}

void DauDitNumber::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void DauDitNumber::setCardTouchCallback(Ref* target, SEL_NumberTouch began, SEL_NumberTouch moved,
                                        SEL_NumberTouch ended) {
    m_target.reset(target);
    m_began = began;
    m_moved = moved;
    m_ended = ended;
}

void DauDitNumber::onEnter() {
    Sprite::onEnter();
    m_onScreen = true;
    if (m_touchEnabled) setTouchEnabled(true);
}

void DauDitNumber::onExit() {
    m_onScreen = false;
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool DauDitNumber::onTouchBegan(Touch* touch) {
    if (!Rect(0, 0, kWidth, kHeight).containsPoint(convertTouchToNodeSpace(touch))) return false;
    call(m_began, touch);
    return true;
}

void DauDitNumber::onTouchMoved(Touch* touch) {
    call(m_moved, touch);
}

void DauDitNumber::onTouchEnded(Touch* touch) {
    call(m_ended, touch);
}

void DauDitNumber::call(SEL_NumberTouch selector, Touch* touch) {
    Ref* target = m_target.get();
    if (target && selector) (target->*selector)(this, touch);
}

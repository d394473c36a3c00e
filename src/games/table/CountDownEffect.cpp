/*
 * Shows a falling number once a second and reports when it has run out. A start moves the widget
 * to its parent, shows the first number and schedules nextFrame, which redraws until the count is
 * below zero and then calls stop. The target and the remembered parent are weak references, so
 * neither is kept alive.
 */
#include "games/table/CountDownEffect.h"

#include "engine/sprites/Sprite.h"
#include "ui/BonusNum.h"

using namespace eng;

CountDownEffect* CountDownEffect::create(bool background) {
    CountDownEffect* effect = createRef<CountDownEffect>();
    if (effect) effect->setBackground(background);
    return effect;
}

bool CountDownEffect::init() {
    return Layer::init();
}

void CountDownEffect::clear() {
    removeAllChildren();
    // The number belongs to the removed children, so the raw pointer must go with them.
    m_number = nullptr;
    unscheduleAllSelectors();
}

void CountDownEffect::start(int seconds, Node* parent, bool noSchedule) {
    // Detaching may drop the last reference; this one keeps the widget alive until the method
    // ends.
    RefPtr<CountDownEffect> keep(this);
    removeFromParentAndCleanup(false);
    clear();
    if (parent) m_rememberedParent.reset(parent);
    if (Node* p = m_rememberedParent.get()) p->addChild(this, kZOrder);
    m_count = seconds;
    showNumber(m_count);
    if (!noSchedule) schedule(schedule_selector(CountDownEffect::nextFrame), 1.0f);
}

// The count is shown before it is lowered: after start(3) the ticks show 3, 2, 1 and 0, and the
// fifth tick stops.
void CountDownEffect::nextFrame(float) {
    removeAllChildren();
    m_number = nullptr;
    if (m_count < 0) {
        stop();
        return;
    }
    showNumber(m_count);
    --m_count;
}

void CountDownEffect::showNumber(int n) {
    BonusNum* number = BonusNum::createCountDownNum(n);
    if (!number) return;
    number->setAnchorPoint(Vec2(0.5f, 0.5f));
    number->setScale(0.7f);
    if (m_background) {
        Sprite* plate = Sprite::create("game/xocdia/trace_timeLine.png");
        const Size s = plate->getContentSize();
        number->setPosition(s.width / 2, s.height / 2);
        plate->addChild(number);
        addChild(plate);
    } else {
        addChild(number);
    }
    m_number = number;
    setContentSize(number->getContentSize());
}

void CountDownEffect::stop() {
    RefPtr<CountDownEffect> keep(this);
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)();
    removeFromParentAndCleanup(false);
    clear();
}

void CountDownEffect::setCallbackFunc(Ref* target, SEL_CallFunc selector) {
    m_target.reset(target);
    m_selector = selector;
}

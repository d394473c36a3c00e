/*
 * Runs the same kind of one-second count-down with its own number style and no memory of earlier
 * parents. Each start detaches the widget and clears its old timer before scheduling anew, so two
 * runs never tick together.
 */
#include "games/table/CountDownEffectTX.h"

#include "ui/BonusNum.h"

using namespace eng;

CountDownEffectTX* CountDownEffectTX::create() {
    return createRef<CountDownEffectTX>();
}

bool CountDownEffectTX::init() {
    return Layer::init();
}

void CountDownEffectTX::clear() {
    removeAllChildren();
    unscheduleAllSelectors();
}

void CountDownEffectTX::start(int seconds, Node* parent, bool noSchedule) {
    // Keeps the widget alive while it has no parent between the detach and the addChild.
    RefPtr<CountDownEffectTX> keep(this);
    removeFromParentAndCleanup(false);
    clear();
    if (parent) parent->addChild(this, kZOrder);
    m_count = seconds;
    showNumber(seconds);
    if (!noSchedule) schedule(schedule_selector(CountDownEffectTX::nextFrame), 1.0f);
}

// After start(5) the ticks show 5 down to 0, and the seventh one stops the run.
void CountDownEffectTX::nextFrame(float) {
    removeAllChildren();
    if (m_count < 0) {
        stop();
        return;
    }
    showNumber(m_count);
    --m_count;
}

void CountDownEffectTX::showNumber(int n) {
    if (BonusNum* number = BonusNum::createCountDownNumTX(n)) {
        addChild(number);
        setContentSize(number->getContentSize());
    }
}

void CountDownEffectTX::stop() {
    RefPtr<CountDownEffectTX> keep(this);
    // The callback runs while the widget is still attached, and is skipped if its target has gone.
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)();
    removeFromParentAndCleanup(false);
    clear();
}

void CountDownEffectTX::setCallbackFunc(Ref* target, SEL_CallFunc selector) {
    m_target.reset(target);
    m_selector = selector;
}

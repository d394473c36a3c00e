/*
 * Shows one number a second down to 0, then takes itself off its parent. start runs stop first, so
 * starting again replaces the old countdown and parent.
 */
#include "games/xocdia/XocDiaCountDownEffect.h"

#include "games/xocdia/XocDiaBonusNum.h"

using namespace eng;

XocDiaCountDownEffect* XocDiaCountDownEffect::create() {
    return createRef<XocDiaCountDownEffect>();
}

bool XocDiaCountDownEffect::init() {
    return Layer::init();
}

void XocDiaCountDownEffect::start(int seconds, Node* parent) {
    // Leaving the old parent may drop the last reference but the caller's.
    RefPtr<XocDiaCountDownEffect> keep(this);
    stop();
    if (parent) parent->addChild(this, kZOrder);
    m_value = seconds;
    // The first tick comes after a full second: from 3, the numbers 3 to 0 show at seconds 1 to 4
    // and the layer goes at 5.
    schedule(schedule_selector(XocDiaCountDownEffect::nextFrame), 1.0f);
}

void XocDiaCountDownEffect::nextFrame(float) {
    removeAllChildren();
    if (m_value < 0) {
        stop();
        return;
    }
    if (XocDiaBonusNum* number = XocDiaBonusNum::createCountDownNum(m_value)) {
        addChild(number);
        setContentSize(number->getContentSize());
    }
    --m_value;
}

void XocDiaCountDownEffect::stop() {
    RefPtr<XocDiaCountDownEffect> keep(this);
    // Removal without cleanup leaves the timer scheduled, hence the unschedule below.
    removeFromParentAndCleanup(false);
    removeAllChildren();
    unscheduleAllSelectors();
}

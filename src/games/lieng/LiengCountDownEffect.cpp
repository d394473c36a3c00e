/*
 * Counts down by showing one number at a time as its child. start attaches the layer to a parent
 * and schedules nextFrame, which draws m_value, lowers it and in the end calls stop.
 */
#include "games/lieng/LiengCountDownEffect.h"

#include "engine/base/Ref.h"
#include "games/lieng/LiengBonusNum.h"

using namespace eng;

LiengCountDownEffect* LiengCountDownEffect::create() {
    return createRef<LiengCountDownEffect>();
}

bool LiengCountDownEffect::init() {
    return Layer::init();
}

void LiengCountDownEffect::start(int seconds, Node* parent) {
    // Leaving the old parent may drop the last reference but the caller's.
    RefPtr<LiengCountDownEffect> keep(this);
    stop();
    if (parent) parent->addChild(this, kZOrder);
    m_value = seconds;
    schedule(schedule_selector(LiengCountDownEffect::nextFrame), 1.0f);
    if (seconds >= 1 && showsAtStart()) {
        removeAllChildren();
        show(seconds);
    }
}

void LiengCountDownEffect::nextFrame(float) {
    removeAllChildren();
    // After start(3) the ticks show 3, 2, 1 and 0; the fifth finds -1 and stops.
    if (m_value < 0) {
        stop();
        return;
    }
    show(m_value);
    --m_value;
}

Node* LiengCountDownEffect::createNumber(int value) const {
    return LiengBonusNum::createCountDownNum(value);
}

void LiengCountDownEffect::show(int value) {
    if (Node* number = createNumber(value)) {
        addChild(number);
        setContentSize(number->getContentSize());
    }
}

void LiengCountDownEffect::stop() {
    RefPtr<LiengCountDownEffect> keep(this);
    removeFromParentAndCleanup(false);
    removeAllChildren();
    // The layer was removed without cleanup, so the ticks must be unscheduled here.
    unscheduleAllSelectors();
}

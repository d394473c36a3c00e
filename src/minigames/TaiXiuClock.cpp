/*
 * Runs a round as a chain of timers: a server overview sets the clock, a result waits 4 s before
 * onShowResult, and beginResult, called from there by the subclasses, times callShowTime, which
 * starts the next betting count-down. Phase 1 is betting and 2 the result. Subclasses must create
 * m_time before a time is set.
 */
#include "minigames/TaiXiuClock.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/TaiXiuVO.h"
#include "engine/actions/Actions.h"
#include "engine/label/Label.h"
#include "minigames/MiniGamePlace.h"
#include "minigames/taixiu/TX_GameView.h"
#include "ui/StringUtil.h"

using namespace eng;

void TaiXiuClock::updateOverView(int turnType, int seconds, signed char result) {
    if (!ConfigLoader::getInstance()->isGameEnabled("TaiXiu", MiniGamePlace::current())) return;
    setTime(seconds, turnType);
    // Only 0 (Tai) and 1 (Xiu) count as results; another value in phase 2 sets the clock and shows
    // nothing more.
    if (turnType != 2) return;
    if (result == 0)
        showResult(true);
    else if (result == 1)
        showResult(false);
}

void TaiXiuClock::activeTick() {
    // Drop a tick that is already scheduled, so a repeated call leaves just one.
    unschedule(schedule_selector(TaiXiuClock::tick));
    schedule(schedule_selector(TaiXiuClock::tick), 1.0f);
}

bool TaiXiuClock::countDown(float dt) {
    if (TX_GameView::m_isShow) return false;
    m_seconds -= dt;
    return true;
}

void TaiXiuClock::showClock() {
    m_time->setString(StringUtil::convertTime(static_cast<int64_t>(m_seconds)));
    m_time->setVisible(m_phase == 1 && m_seconds > 0);
}

void TaiXiuClock::setTime(int seconds, int phase) {
    m_seconds = static_cast<float>(seconds);
    m_phase = phase;
    m_time->stopAllActions();
    m_time->setString(StringUtil::convertTime(seconds));
    m_time->setVisible(phase == 1 && seconds > 0);
}

void TaiXiuClock::showResult(bool isTai) {
    m_isTai = isTai;
    // A result that comes during the wait replaces the pending one and starts the 4 s again.
    stopActionByTag(m_resultTag);
    Action* later =
        Sequence::create(DelayTime::create(kResultDelay),
                         CallFunc::create(this, static_cast<SEL_CallFunc>(&TaiXiuClock::onShowResult)));
    later->setTag(m_resultTag);
    runAction(later);
}

void TaiXiuClock::beginResult(Node* runner, int tag) {
    m_phase = 2;
    // kResultDelay has already passed since the result came, so a result time of 15 s leaves 11,
    // and 3 s gives 0 rather than a negative delay.
    const float showFor = static_cast<float>(TaiXiuVO::getResultTime()) - kResultDelay;
    runner->stopActionByTag(tag);
    Action* next =
        Sequence::create(DelayTime::create(showFor > 0 ? showFor : 0),
                         CallFunc::create(this, static_cast<SEL_CallFunc>(&TaiXiuClock::callShowTime)));
    next->setTag(tag);
    runner->runAction(next);
    m_time->setVisible(false);
}

void TaiXiuClock::callShowTime() {
    m_seconds = static_cast<float>(TaiXiuVO::getBetTime());
    m_time->setString(StringUtil::convertTime(static_cast<int64_t>(m_seconds)));
    m_time->setVisible(m_seconds > 5);
    m_phase = 1;
}

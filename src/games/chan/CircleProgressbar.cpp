/*
 * Counts a turn down on a radial timer laid over the background picture. runTime starts two things
 * that run side by side: a tagged action on the timer that lowers the percentage, and a scheduled
 * recolour that turns the current percentage into a colour. A run that reaches 0 goes through
 * onRunEnd to the listener, while endTime stops both without calling it.
 */
#include "games/chan/CircleProgressbar.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/chan/ChanTimerColour.h"

using namespace eng;

CircleProgressbar* CircleProgressbar::create() {
    auto* bar = new CircleProgressbar();
    bar->initWithFile("contentChan/time_circle_progress_bg.png");
    bar->build();
    bar->autorelease();
    return bar;
}

// Needs the background loaded first, because its content size gives the centre for the timer.
void CircleProgressbar::build() {
    m_timer = ProgressTimer::create(Sprite::create("contentChan/time_circle_progress.png"));
    m_timer->setType(ProgressTimer::Type::RADIAL);
    m_timer->setRotation(120);
    m_timer->setReverseDirection(true);
    m_timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_timer->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    m_timer->setPercentage(0);
    addChild(m_timer);
}

void CircleProgressbar::addCompleteListener(Ref* target, SEL_CallFunc selector) {
    m_target.reset(target);
    m_selector = selector;
}

void CircleProgressbar::runTime(float seconds) {
    // A restart drops the run in progress; otherwise two actions would set the percentage and the
    // older one would still report its end.
    m_timer->stopActionByTag(kRunTag);
    Action* run = Sequence::create(ProgressFromTo::create(seconds, kStartPercent, 0),
                                   CallFunc::create(this, callfunc_selector(CircleProgressbar::onRunEnd)));
    run->setTag(kRunTag);
    m_timer->runAction(run);
    recolour(0);
    schedule(schedule_selector(CircleProgressbar::recolour), kRecolourInterval);
}

void CircleProgressbar::endTime() {
    m_timer->stopActionByTag(kRunTag);
    m_timer->setPercentage(0);
    unschedule(schedule_selector(CircleProgressbar::recolour));
}

void CircleProgressbar::recolour(float) {
    m_timer->setColor(chanTimerColour(m_timer->getPercentage()));
}

void CircleProgressbar::onRunEnd() {
    // Unscheduled before the listener is called, so a listener that calls runTime again keeps its
    // new recolour schedule.
    unschedule(schedule_selector(CircleProgressbar::recolour));
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)();
}

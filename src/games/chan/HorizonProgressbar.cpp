/*
 * Counts down on a bar laid over the background picture. runTime starts a tagged action that
 * lowers the percentage from 100 to 0 and a scheduled recolour that follows it. Reaching 0 calls
 * the listener through onRunEnd; endTime empties the bar and stops both quietly.
 */
#include "games/chan/HorizonProgressbar.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/chan/ChanTimerColour.h"

using namespace eng;

HorizonProgressbar* HorizonProgressbar::create() {
    auto* bar = new HorizonProgressbar();
    bar->initWithFile("contentChan/time_horizon_progress_bg.png");
    bar->build();
    bar->autorelease();
    return bar;
}

void HorizonProgressbar::build() {
    m_timer = ProgressTimer::create(Sprite::create("contentChan/time_horizon_progress.png"));
    m_timer->setType(ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x only make the bar shrink towards the
    // left at full height.
    m_timer->setMidpoint(Vec2(0, 0.5f));
    m_timer->setBarChangeRate(Vec2(1, 0));
    m_timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_timer->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    m_timer->setPercentage(0);
    addChild(m_timer);
}

void HorizonProgressbar::addCompleteListener(Ref* target, SEL_CallFunc selector) {
    m_target.reset(target);
    m_selector = selector;
}

void HorizonProgressbar::runTime(float seconds, int tag) {
    // Must use the old tag before it is replaced: going from tag 1 to tag 2, stopping by 2 would
    // leave the first run active, and it would report its end too.
    m_timer->stopActionByTag(m_tag);
    m_tag = tag;
    Action* run = Sequence::create(ProgressFromTo::create(seconds, 100, 0),
                                   CallFunc::create(this, callfunc_selector(HorizonProgressbar::onRunEnd)));
    run->setTag(tag);
    m_timer->runAction(run);
    recolour(0);
    schedule(schedule_selector(HorizonProgressbar::recolour), kRecolourInterval);
}

void HorizonProgressbar::endTime() {
    m_timer->stopActionByTag(m_tag);
    m_timer->setPercentage(0);
    unschedule(schedule_selector(HorizonProgressbar::recolour));
}

void HorizonProgressbar::recolour(float) {
    m_timer->setColor(chanTimerColour(m_timer->getPercentage()));
}

void HorizonProgressbar::onRunEnd() {
    // Comes before the listener, which may start the next run and its recolouring.
    unschedule(schedule_selector(HorizonProgressbar::recolour));
    // The target is held weakly, so a listener that no longer exists is skipped.
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)();
}

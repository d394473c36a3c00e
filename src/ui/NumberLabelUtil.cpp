/*
 * Shows an integer amount as label text and, when the amount changes, moves the text to it in
 * equal steps. setNumber works out the step and starts two timers: increase adds the step at each
 * tick, and EndAnimation stops both timers and writes the exact target. m_target is the amount
 * asked for and m_shown the one on screen; they differ while a count runs. Text after the first
 * goes through render, which picks the format from the two money flags.
 */
#include "ui/NumberLabelUtil.h"

#include <string>

#include "engine/actions/ActionIntervals.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
const char* const kFont = "fonts/UTMNeoSansIntel.ttf";
}

NumberLabelUtil* NumberLabelUtil::create(int64_t value, float fontSize) {
    auto* label = new NumberLabelUtil();
    if (!label->initNumberLabel(value, fontSize)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

NumberLabelUtil* NumberLabelUtil::create(float fontSize) {
    return create(0, fontSize);
}

bool NumberLabelUtil::initNumberLabel(int64_t value, float fontSize) {
    if (!initWithString(std::to_string(value), kFont, fontSize, Size(), TextHAlignment::LEFT,
                        TextVAlignment::TOP))
        return false;
    // Target and shown value start equal, so setNumber with this same value does nothing and the
    // first change counts from here.
    m_target = value;
    m_shown = static_cast<double>(value);
    return true;
}

void NumberLabelUtil::setAnimationTime(float seconds) {
    m_animationTime = seconds;
    m_animationEnabled = seconds > 0;
}

void NumberLabelUtil::setMoneyFormat(bool money) {
    m_moneyFormat = money;
    // Draws m_shown, not m_target, so a running count goes on from where it is.
    render(m_shown);
}

void NumberLabelUtil::render(double value) {
    // The dollar flag matters only while the money format is on.
    if (!m_moneyFormat) {
        setString(StringUtil::formatNumber(value, 3, false));
    } else if (m_moneyUsd) {
        setString("$" + StringUtil::cutStringNumber(value, 3, 6));
    } else {
        setString(StringUtil::formatMoneyNumber(value));
    }
}

void NumberLabelUtil::setNumber(int64_t value) {
    if (value == m_target) return;
    if (m_animationEnabled) {
        // At least one step, so a time shorter than a tick still lands on the value.
        int ticks = static_cast<int>(m_animationTime / m_tickInterval);
        if (ticks < 1) ticks = 1;
        // Counts from the value on screen, so a change in mid-count continues without a jump. With
        // 2 s and 0.1 s ticks, 0 to 1000 takes 20 steps of 50.
        m_step = (static_cast<double>(value) - m_shown) / ticks;
        stopAllActions();
        unschedule(schedule_selector(NumberLabelUtil::increase));
        unschedule(schedule_selector(NumberLabelUtil::EndAnimation));
        schedule(schedule_selector(NumberLabelUtil::increase), m_tickInterval);
        scheduleOnce(schedule_selector(NumberLabelUtil::EndAnimation), m_animationTime);
    } else {
        // A count still running would carry the text past the value.
        unschedule(schedule_selector(NumberLabelUtil::increase));
        unschedule(schedule_selector(NumberLabelUtil::EndAnimation));
        render(static_cast<double>(value));
        m_shown = static_cast<double>(value);
        m_step = static_cast<double>(value);
    }
    m_target = value;
}

void NumberLabelUtil::increase(float /*dt*/) {
    m_shown += m_step;
    render(m_shown);
    runAction(ScaleBy::create(m_tickInterval, 1.01f));
}

void NumberLabelUtil::EndAnimation(float /*dt*/) {
    unschedule(schedule_selector(NumberLabelUtil::increase));
    unschedule(schedule_selector(NumberLabelUtil::EndAnimation));
    // Writes the target itself, so rounding in the steps or a missed tick leaves no error.
    render(static_cast<double>(m_target));
    // Each tick multiplied the scale by 1.01, about 1.22 after 20 ticks; this brings it back to 1.
    runAction(ScaleTo::create(0.4f, 1.0f));
    m_shown = static_cast<double>(m_target);
}

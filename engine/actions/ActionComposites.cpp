/*
 * Combines actions into one: in order, side by side, a set number of times or without end.
 * Sequence, Spawn and Repeat turn the progress given to update back into a time or a run count and
 * drive their children through update, while RepeatForever works in step because it has no end to
 * measure progress against. Children are retained in init and released in the destructor. A
 * child's callback may stop or restart the composite, so the run id is noted first and compared
 * before the loops go on.
 */
#include "engine/actions/ActionComposites.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// The list up to its first null (the end marker), each retained.
std::vector<FiniteTimeAction*> retainList(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (!action) break;
        action->retain();
        kept.push_back(action);
    }
    return kept;
}

void releaseList(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}

}  // namespace

// --- Sequence

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createRef<Sequence>(actions);
}

// Stores running end times next to the actions: durations 1, 0 and 2 give ends 1, 1 and 3. An
// instant action therefore ends at the moment it starts.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    m_actions = retainList(actions);
    double end = 0;
    for (FiniteTimeAction* action : m_actions) {
        end += action->getDuration();
        m_ends.push_back(end);
    }
    return initWithDuration(static_cast<float>(end));
}

Sequence::~Sequence() {
    releaseList(m_actions);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

// Finishes every action whose end has passed, then gives the current one its share. With ends 1, 1
// and 3 and a tick that reaches 1.5 s, the first action gets update(1) and stop, the instant one
// is started, applied and stopped, and the third starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    if (!m_target || m_actions.empty()) return;
    const unsigned run = runId();
    // Scaling by the stored last end, not the float duration, makes t = 1 land exactly on it.
    // Rounding could otherwise leave a closing instant action unfired.
    const double now = static_cast<double>(t) * m_ends.back();
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        const double start = m_current ? m_ends[m_current - 1] : 0.0;
        const double duration = action->getDuration();
        // The last timed action is left running so that an easing's overshoot past 1 can still
        // come back; stop() ends it.
        const bool keepRunning = m_current + 1 == m_actions.size() && duration > 0;
        if (now >= m_ends[m_current] && !keepRunning) {
            action->update(1);
            // A callback may have stopped or restarted the sequence. Going on would then advance
            // m_current in a run this call does not belong to.
            if (!stillRunning(run)) return;
            action->stop();
            m_currentStarted = false;
            ++m_current;
            continue;
        }
        action->update(duration > 0 ? static_cast<float>((now - start) / duration) : 1.0f);
        return;
    }
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) {
        // Cleared before the child is stopped, so a nested call to stop() does not stop it a
        // second time.
        m_currentStarted = false;
        m_actions[m_current]->stop();
    }
    ActionInterval::stop();
}

// --- Spawn

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createRef<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    m_actions = retainList(actions);
    float longest = 0;
    for (FiniteTimeAction* action : m_actions) longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    releaseList(m_actions);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned run = runId();
    // Reset before any child starts, because a child's start may already lead back into stop(),
    // which reads these flags.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) {
        action->startWithTarget(target);
        if (!stillRunning(run)) return;
    }
}

// Each child gets the shared time measured against its own duration. With children of 1 s and 2 s,
// t = 0.75 means 1.5 s: the first is finished and stopped, the second gets 0.75.
void Spawn::update(float t) {
    if (!m_target) return;
    const unsigned run = runId();
    const double now = static_cast<double>(t) * m_duration;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        const double duration = action->getDuration();
        // The longest ones are left running (easing overshoot); stop() ends them.
        const bool keepRunning = duration > 0 && duration >= m_duration;
        if (now >= duration && !keepRunning) {
            action->update(1);
            if (!stillRunning(run)) return;
            // Marked before stop() so that a nested Spawn::stop() passes over this child.
            m_finished[i] = true;
            action->stop();
        } else {
            action->update(static_cast<float>(now / duration));
        }
        if (!stillRunning(run)) return;
    }
}

void Spawn::stop() {
    // m_finished is empty until the first start, so the second bound makes stopping a spawn that
    // never ran leave its children alone.
    for (size_t i = 0; i < m_actions.size() && i < m_finished.size(); ++i) {
        if (!m_finished[i]) {
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createRef<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    if (times > kMaxTimes) {
        ENG_LOGW("Repeat: count too large: %u, using %u", times, kMaxTimes);
        times = kMaxTimes;
    }
    m_inner = action;
    m_inner->retain();
    m_times = times;
    // Four runs of a 0.5 s action last 2 s. An instant action gives 0 however many times it
    // repeats.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
}

// Progress is counted in runs. With 4 times and t = 0.625, now is 2.5: two runs are completed and
// the third gets 0.5.
void Repeat::update(float t) {
    if (!m_target) return;
    const unsigned run = runId();
    const double now = static_cast<double>(t) * m_times;  // in runs of the inner action
    const bool instant = m_inner->getDuration() <= 0;
    while (m_completed < m_times) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
        const bool lastRun = m_completed + 1 == m_times;
        // The last timed run stays open so an easing's overshoot can come back, and stop() ends
        // it. An instant action has nothing to come back from, so its last run is completed too;
        // repeated 5 times, it fires 5 times in one tick.
        if (now >= m_completed + 1.0 && (instant || !lastRun)) {
            m_inner->update(1);
            if (!stillRunning(run)) return;
            m_innerRunning = false;
            m_inner->stop();
            if (!stillRunning(run)) return;
            ++m_completed;
            continue;
        }
        m_inner->update(static_cast<float>(now - m_completed));
        return;
    }
}

void Repeat::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createRef<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    m_inner->retain();
    return initWithDuration(action->getDuration());
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is started here and not on the first step, so step() can assume it is
    // already running.
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    const unsigned run = runId();
    m_inner->step(dt);
    if (!stillRunning(run)) return;
    // One tick may span several runs; a bound keeps a huge dt from looping for long.
    constexpr unsigned kMaxRunsPerStep = 1000;
    for (unsigned k = 0; m_inner->isDone(); ++k) {
        // Read before the restart below, which sets elapsed back to 0. If a 1 s action at 0.9 s
        // gets a step of 0.3 s, over is 0.2 s and goes into the next run.
        const double over = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        // Stopping the inner action may have ended this one, and m_target would then be null for
        // the restart.
        if (!stillRunning(run)) return;
        m_inner->startWithTarget(m_target);
        // An instant body runs once per tick.
        if (m_inner->getDuration() <= 0 || k >= kMaxRunsPerStep) return;
        m_inner->step(static_cast<float>(over));
        if (!stillRunning(run)) return;
    }
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

}  // namespace eng

/*
 * Drives timers and per-frame updates from update(), which first merges waiting updates, then
 * calls updates in priority order, then the timers that are due. Each live entry hangs on a
 * per-target state in m_targets, which holds the pause flag and is erased with the target's last
 * entry. Removal during a tick only marks an entry, because the loops walk the lists by index;
 * compact() erases the marked ones once the tick is over. Ref targets are retained while scheduled
 * and released through the autorelease pool.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

// What timers and per-frame updates have in common: who they belong to and how they end.
struct Scheduler::Entry {
    void* target = nullptr;
    // Null for the void* overload, which leaves keeping the target alive to the caller.
    Ref* retained = nullptr;  // the target when it is a Ref
    std::function<void(float)> callback;
    // Tick in which a timer was added or restarted, 0 when that happened between ticks; update()
    // passes over a timer whose value equals the current tick.
    uint64_t addedTick = 0;
    bool removed = false;
    bool isTimer = false;
    bool pending = false;  // an update waiting in m_pendingUpdates
    // The target's state; valid while the entry is live (the state outlives its entries).
    TargetState* state = nullptr;

    bool targetPaused() const { return state && state->paused; }
};

struct Scheduler::Timer : Entry {
    Timer() { isTimer = true; }
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    float interval = 0;
    float delay = 0;
    bool useDelay = false;
    unsigned runsLeft = 0;  // kRepeatForever = endless
    double elapsed = 0;     // double, so sixty 1/60 s ticks make a whole second
    // Fresh number for each scheduling, so update() can tell that a callback restarted the very
    // timer it was called from.
    uint64_t generation = 0;

    // Interval, first delay and run count, the same for every way of scheduling.
    void setTiming(float every, unsigned repeat, float firstDelay) {
        // Negative and NaN intervals become 0, which makes the timer due on every tick.
        interval = std::max(0.0f, every);
        delay = std::max(0.0f, firstDelay);
        useDelay = firstDelay > 0;
        // `repeat` counts the runs after the first: 0 gives 1 run, 2 gives 3.
        runsLeft = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    }

    void fire(float dt) {
        if (selector)
            (retained->*selector)(dt);
        else
            callback(dt);
    }
};

struct Scheduler::UpdateEntry : Entry {
    Updatable* updatable = nullptr;
    int priority = 0;

    void call(float dt) {
        if (updatable)
            updatable->update(dt);
        else
            callback(dt);
    }
};

namespace {

// Released at the end of the frame, so a target that unschedules itself outlives its own call.
void releaseLater(Ref* ref) {
    if (ref) ref->autorelease();
}

}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() {
    unscheduleAll();
}

// `paused` counts only for a target with no entries yet; a known target keeps its current pause
// state, and only its entry count grows.
Scheduler::TargetState* Scheduler::addTargetEntry(void* target, bool paused) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        it = m_targets.emplace(target, TargetState()).first;
        it->second.paused = paused;
    }
    ++it->second.entries;
    return &it->second;
}

void Scheduler::dropTargetEntry(void* target, TargetState* state) {
    // The entry knows its state: only the last one of a target looks the map up, to erase it.
    if (--state->entries <= 0) m_targets.erase(target);
}

const Scheduler::TargetState* Scheduler::findTarget(const void* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : &it->second;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string* key) const {
    const TargetState* state = findTarget(target);
    if (!state) return nullptr;
    for (Timer* t : state->timers) {
        if (key ? (!t->selector && t->key == *key) : (t->selector == selector)) return t;
    }
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, bool paused) {
    Timer* existing = findTimer(timer->target, timer->selector, timer->selector ? nullptr : &timer->key);
    if (existing) {
        // Same timer again: new parameters, restarted, first fire no earlier than the next tick.
        existing->callback = std::move(timer->callback);
        existing->interval = timer->interval;
        existing->delay = timer->delay;
        existing->useDelay = timer->useDelay;
        existing->runsLeft = timer->runsLeft;
        existing->elapsed = 0;
        existing->addedTick = m_inTick ? m_tick : 0;
        existing->generation = ++m_generation;
        // The entry keeps the retain, the target state and the pause flag it already had, so
        // `paused` has no effect on a restart.
        return;
    }
    if (timer->retained) timer->retained->retain();
    timer->state = addTargetEntry(timer->target, paused);
    timer->state->timers.push_back(timer.get());
    timer->addedTick = m_inTick ? m_tick : 0;
    timer->generation = ++m_generation;
    m_timers.push_back(std::move(timer));
}

void Scheduler::schedule(Ref* target, SEL_SCHEDULE selector, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!target || !selector) {
        ENG_LOGW("Scheduler: schedule ignored: null target or selector");
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->retained = target;
    t->selector = selector;
    t->setTiming(interval, repeat, delay);
    addTimer(std::move(t), paused);
}

void Scheduler::scheduleOnce(Ref* target, SEL_SCHEDULE selector, float delay) {
    // Interval 0 and repeat 0 make a single run: on the first tick that reaches `delay`, or simply
    // on the next tick when it is 0.
    schedule(target, selector, 0, 0, delay, false);
}

void Scheduler::schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    scheduleKeyed(std::move(callback), target, nullptr, interval, repeat, delay, paused, key);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    scheduleKeyed(std::move(callback), target, target, interval, repeat, delay, paused, key);
}

void Scheduler::scheduleKeyed(std::function<void(float)> callback, void* target, Ref* retained,
                              float interval, unsigned repeat, float delay, bool paused,
                              const std::string& key) {
    if (!callback || !target) {
        ENG_LOGW("Scheduler: schedule ignored: null callback or target");
        return;
    }
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->retained = retained;
    t->key = key;
    t->callback = std::move(callback);
    t->setTiming(interval, repeat, delay);
    addTimer(std::move(t), paused);
}

// Ends an entry without freeing it: marks it, detaches it from its target's state and defers the
// release of the target. A second call does nothing, so the dead counters and the retain count
// stay balanced.
void Scheduler::removeEntry(Entry* e) {
    if (e->removed) return;
    e->removed = true;
    e->callback = nullptr;
    TargetState* state = e->state;
    e->state = nullptr;
    if (e->isTimer) {
        ++m_deadTimers;
        auto& timers = state->timers;
        // Not found when unscheduleAllForTarget() has already taken the list out of the state.
        auto pos = std::find(timers.begin(), timers.end(), static_cast<Timer*>(e));
        if (pos != timers.end()) timers.erase(pos);
    } else {
        // A waiting update is not in m_updates yet; counting it would skew the share compact()
        // works with, and mergePendingUpdates() discards it anyway.
        if (!static_cast<UpdateEntry*>(e)->pending) ++m_deadUpdates;
        state->update = nullptr;
    }
    dropTargetEntry(e->target, state);
    releaseLater(e->retained);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* t = findTimer(target, selector, nullptr)) removeEntry(t);
    // During a tick the lists must keep their positions; update() compacts when it ends.
    if (!m_inTick) compact(false);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(target, nullptr, &key)) removeEntry(t);
    if (!m_inTick) compact(false);
}

void Scheduler::unscheduleAllForTarget(void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    // Removing the last entry drops the state: take the list out first.
    const std::vector<Timer*> timers = std::move(it->second.timers);
    it->second.timers.clear();
    // Read now, since `it` dangles once the last entry is removed.
    UpdateEntry* update = it->second.update;
    for (Timer* t : timers) removeEntry(t);
    if (update) removeEntry(update);
    if (!m_inTick) compact(false);
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) removeEntry(t.get());
    for (auto& u : m_updates) removeEntry(u.get());
    for (auto& u : m_pendingUpdates) removeEntry(u.get());
    // Removed updates that were still waiting stay in m_pendingUpdates until the next merge drops
    // them.
    if (!m_inTick) compact(true);
}

void Scheduler::mergePendingUpdates() {
    if (m_pendingUpdates.empty()) return;
    std::vector<std::unique_ptr<UpdateEntry>> added;
    added.reserve(m_pendingUpdates.size());
    for (auto& u : m_pendingUpdates) {
        if (u->removed) continue;
        u->pending = false;
        added.push_back(std::move(u));
    }
    m_pendingUpdates.clear();
    // Stable on both sides: equal priorities keep registration order, older ones first.
    auto byPriority = [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
        return a->priority < b->priority;
    };
    std::stable_sort(added.begin(), added.end(), byPriority);
    if (added.empty()) return;
    // Appending keeps the order when no newcomer belongs before the current last: 0, 5 plus 5, 7
    // needs no merge, but 0, 5 plus 3 does and gives 0, 3, 5.
    if (m_updates.empty() || m_updates.back()->priority <= added.front()->priority) {
        for (auto& u : added) m_updates.push_back(std::move(u));
        return;
    }
    std::vector<std::unique_ptr<UpdateEntry>> merged;
    merged.reserve(m_updates.size() + added.size());
    std::merge(std::make_move_iterator(m_updates.begin()), std::make_move_iterator(m_updates.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::back_inserter(merged), byPriority);
    m_updates.swap(merged);
}

void Scheduler::addUpdate(std::unique_ptr<UpdateEntry> entry, bool paused) {
    // One update per target, because the state has a single slot for it; a second one would
    // overwrite that pointer.
    if (isUpdateScheduled(entry->target)) {
        ENG_LOGW("Scheduler: scheduleUpdate ignored: target already has an update");
        return;
    }
    if (entry->retained) entry->retained->retain();
    entry->state = addTargetEntry(entry->target, paused);
    entry->state->update = entry.get();
    // Joins the sorted list at the start of the next tick, so many additions sort once.
    entry->addedTick = m_inTick ? m_tick : 0;
    entry->pending = true;
    m_pendingUpdates.push_back(std::move(entry));
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused) {
    auto* updatable = dynamic_cast<Updatable*>(target);
    if (!updatable) {
        ENG_LOGW("Scheduler: scheduleUpdate ignored: target has no update");
        return;
    }
    auto e = std::make_unique<UpdateEntry>();
    e->target = target;
    e->retained = target;
    e->updatable = updatable;
    e->priority = priority;
    addUpdate(std::move(e), paused);
}

void Scheduler::scheduleUpdate(std::function<void(float)> callback, Ref* target, int priority, bool paused) {
    if (!callback || !target) {
        ENG_LOGW("Scheduler: scheduleUpdate ignored: null callback or target");
        return;
    }
    auto e = std::make_unique<UpdateEntry>();
    e->target = target;
    e->retained = target;
    e->callback = std::move(callback);
    e->priority = priority;
    addUpdate(std::move(e), paused);
}

void Scheduler::unscheduleUpdate(void* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end() && it->second.update) removeEntry(it->second.update);
    if (!m_inTick) compact(false);
}

void Scheduler::pauseTarget(void* target) {
    auto it = m_targets.find(target);
    // The flag lives in the state, so pausing a target that has nothing scheduled is not
    // remembered.
    if (it != m_targets.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetState* state = findTarget(target);
    return state && state->paused;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    const TargetState* state = findTarget(target);
    return state && state->update;
}

size_t Scheduler::timerCount() const {
    return m_timers.size() - m_deadTimers;
}

// Erases marked entries. Unless `all` is set, a list is swept only when more than half of it is
// dead: with 10 timers, 5 dead ones stay and the sixth triggers the sweep. This spreads the linear
// cost over many removals.
void Scheduler::compact(bool all) {
    auto dead = [](const auto& p) { return p->removed; };
    if (m_deadTimers > 0 && (all || m_deadTimers * 2 > m_timers.size())) {
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), dead), m_timers.end());
        m_deadTimers = 0;
    }
    if (m_deadUpdates > 0 && (all || m_deadUpdates * 2 > m_updates.size())) {
        m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), dead), m_updates.end());
        m_deadUpdates = 0;
    }
}

void Scheduler::update(float dt) {
    if (m_inTick) {
        ENG_LOGW("Scheduler: nested tick ignored");
        return;
    }
    // A negative step counts as zero too, so elapsed time never runs backwards.
    if (!(dt > 0)) dt = 0;  // also NaN
    mergePendingUpdates();
    m_inTick = true;
    // Advanced before any callback runs, so that timers added from now on carry this tick's number
    // and wait.
    ++m_tick;

    // Per-frame updates; the list does not change shape during the tick (additions wait).
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* u = m_updates[i].get();
        // Checked right before the call, so a removal or pause made by an earlier callback takes
        // effect within the same tick.
        if (u->removed || u->targetPaused()) continue;
        u->call(dt);
    }

    // Timers: index loop, since callbacks may append (appended ones wait for the next tick).
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        // Stays valid through the callback, even if m_timers reallocates or the timer is removed,
        // because nothing is compacted while m_inTick is set.
        Timer* t = m_timers[i].get();
        if (t->removed || t->addedTick == m_tick || t->targetPaused()) continue;
        t->elapsed += dt;
        float fireDt;
        if (t->useDelay) {
            if (t->elapsed < t->delay) continue;
            fireDt = static_cast<float>(t->elapsed);
            // The overshoot counts towards the first interval: with a delay of 0.625 and ticks of
            // 0.25, the third tick fires with 0.75 and leaves 0.125.
            t->elapsed -= t->delay;
            t->useDelay = false;
        } else {
            if (t->elapsed < t->interval) continue;
            fireDt = static_cast<float>(t->elapsed);
            // Here the overshoot is dropped, so a long frame fires once, not several times:
            // interval 0.1 and a tick of 0.35 give one call with 0.35.
            t->elapsed = 0;
        }
        // Taken before the callback, which may restart this timer and so overwrite runsLeft and
        // the generation.
        const uint64_t generation = t->generation;
        if (t->runsLeft != kRepeatForever) --t->runsLeft;
        // With repeat 1, runsLeft goes 2, 1, 0: the second run is the last.
        const bool last = t->runsLeft == 0;
        // Keep the callback alive even if the timer is rescheduled or removed inside it.
        if (t->selector) {
            t->fire(fireDt);
        } else {
            std::function<void(float)> fn = t->callback;
            fn(fireDt);
        }
        // A timer restarted by its own last run has a new generation and goes on living.
        if (last && !t->removed && t->generation == generation) removeEntry(t);
    }

    m_inTick = false;
    compact(true);
}

}  // namespace eng

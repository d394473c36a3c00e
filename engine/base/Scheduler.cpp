#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

// What timers and per-frame updates have in common: who they belong to and how they end.
struct Scheduler::Entry {
    void* target = nullptr;
    Ref* retained = nullptr;  // the target when it is a Ref
    std::function<void(float)> callback;
    uint64_t addedTick = 0;
    bool removed = false;
};

struct Scheduler::Timer : Entry {
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    float interval = 0;
    float delay = 0;
    bool useDelay = false;
    unsigned runsLeft = 0;  // kRepeatForever = endless
    double elapsed = 0;     // double, so sixty 1/60 s ticks make a whole second
    uint64_t generation = 0;

    // Interval, first delay and run count, the same for every way of scheduling.
    void setTiming(float every, unsigned repeat, float firstDelay) {
        interval = std::max(0.0f, every);
        delay = std::max(0.0f, firstDelay);
        useDelay = firstDelay > 0;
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

void Scheduler::addTargetEntry(void* target, bool paused) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        it = m_targets.emplace(target, TargetState()).first;
        it->second.paused = paused;
    }
    ++it->second.entries;
}

void Scheduler::dropTargetEntry(void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    if (--it->second.entries <= 0) m_targets.erase(it);
}

bool Scheduler::targetPaused(const void* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string* key) const {
    if (m_targets.find(target) == m_targets.end()) return nullptr;
    for (const auto& t : m_timers) {
        if (t->removed || t->target != target) continue;
        if (key ? (!t->selector && t->key == *key) : (t->selector == selector)) return t.get();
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
        return;
    }
    if (timer->retained) timer->retained->retain();
    addTargetEntry(timer->target, paused);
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

void Scheduler::removeEntry(Entry* e) {
    if (e->removed) return;
    e->removed = true;
    e->callback = nullptr;
    m_needsCompact = true;
    dropTargetEntry(e->target);
    releaseLater(e->retained);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* t = findTimer(target, selector, nullptr)) removeEntry(t);
    if (!m_inTick) compact();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(target, nullptr, &key)) removeEntry(t);
    if (!m_inTick) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (m_targets.find(target) == m_targets.end()) return;
    for (auto& t : m_timers)
        if (!t->removed && t->target == target) removeEntry(t.get());
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) removeEntry(t.get());
    for (auto& u : m_updates) removeEntry(u.get());
    for (auto& u : m_pendingUpdates) removeEntry(u.get());
    if (!m_inTick) compact();
}

void Scheduler::insertUpdateSorted(std::unique_ptr<UpdateEntry> entry) {
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry->priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::addUpdate(std::unique_ptr<UpdateEntry> entry, bool paused) {
    if (isUpdateScheduled(entry->target)) {
        ENG_LOGW("Scheduler: scheduleUpdate ignored: target already has an update");
        return;
    }
    if (entry->retained) entry->retained->retain();
    addTargetEntry(entry->target, paused);
    if (m_inTick) {
        entry->addedTick = m_tick;
        m_pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdateSorted(std::move(entry));
    }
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
    for (auto& u : m_updates)
        if (!u->removed && u->target == target) removeEntry(u.get());
    for (auto& u : m_pendingUpdates)
        if (!u->removed && u->target == target) removeEntry(u.get());
    if (!m_inTick) compact();
}

void Scheduler::pauseTarget(void* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    return targetPaused(target);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    if (m_targets.find(target) == m_targets.end()) return false;
    auto live = [target](const std::unique_ptr<UpdateEntry>& u) {
        return !u->removed && u->target == target;
    };
    return std::any_of(m_updates.begin(), m_updates.end(), live) ||
           std::any_of(m_pendingUpdates.begin(), m_pendingUpdates.end(), live);
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(m_timers.begin(), m_timers.end(),
                                             [](const std::unique_ptr<Timer>& t) { return !t->removed; }));
}

void Scheduler::compact() {
    if (!m_needsCompact) return;
    m_needsCompact = false;
    auto dead = [](const auto& p) { return p->removed; };
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), dead), m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), dead), m_updates.end());
    m_pendingUpdates.erase(std::remove_if(m_pendingUpdates.begin(), m_pendingUpdates.end(), dead),
                           m_pendingUpdates.end());
}

void Scheduler::update(float dt) {
    if (m_inTick) {
        ENG_LOGW("Scheduler: nested tick ignored");
        return;
    }
    if (!(dt > 0)) dt = 0;  // also NaN
    m_inTick = true;
    ++m_tick;

    // Per-frame updates; the list does not change shape during the tick (additions wait).
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* u = m_updates[i].get();
        if (u->removed || targetPaused(u->target)) continue;
        u->call(dt);
    }

    // Timers: index loop, since callbacks may append (appended ones wait for the next tick).
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = m_timers[i].get();
        if (t->removed || t->addedTick == m_tick || targetPaused(t->target)) continue;
        t->elapsed += dt;
        float fireDt;
        if (t->useDelay) {
            if (t->elapsed < t->delay) continue;
            fireDt = static_cast<float>(t->elapsed);
            t->elapsed -= t->delay;
            t->useDelay = false;
        } else {
            if (t->elapsed < t->interval) continue;
            fireDt = static_cast<float>(t->elapsed);
            t->elapsed = 0;
        }
        const uint64_t generation = t->generation;
        if (t->runsLeft != kRepeatForever) --t->runsLeft;
        const bool last = t->runsLeft == 0;
        // Keep the callback alive even if the timer is rescheduled or removed inside it.
        if (t->selector) {
            t->fire(fireDt);
        } else {
            std::function<void(float)> fn = t->callback;
            fn(fireDt);
        }
        if (last && !t->removed && t->generation == generation) removeEntry(t);
    }

    for (auto& u : m_pendingUpdates)
        if (!u->removed) insertUpdateSorted(std::move(u));
    m_pendingUpdates.clear();
    m_inTick = false;
    compact();
}

}  // namespace eng

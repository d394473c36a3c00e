#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

// Anything with a per-frame update; Node is one.
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void update(float dt) = 0;
};

// Drives timers and per-frame updates from the dt the director hands it.
//
// A timer accumulates dt and fires once when elapsed >= interval, passing elapsed, then starts
// again from 0 (one fire per tick, no catch-up). With a delay d the first fire comes at
// elapsed >= d, passing elapsed, then elapsed -= d. repeat r gives r + 1 runs. Anything scheduled
// during a tick first runs at the next tick. Per-frame updates (lowest priority first) run before
// timers; timers due in one tick fire in registration order. Ref targets are retained while
// scheduled.
class Scheduler : public Ref {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX;
    // Priority of the engine's own per-frame updates (the action runner), ahead of everything.
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // Scheduling an existing (target, selector) again replaces its interval, repeat and delay
    // and restarts it. `paused` applies only when the target has nothing scheduled yet.
    void schedule(Ref* target, SEL_SCHEDULE selector, float interval, unsigned repeat = kRepeatForever,
                  float delay = 0, bool paused = false);
    // Same, selector first.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat = kRepeatForever,
                  float delay = 0, bool paused = false) {
        schedule(target, selector, interval, repeat, delay, paused);
    }
    void scheduleOnce(Ref* target, SEL_SCHEDULE selector, float delay);
    // Lambda timer keyed by (target, key). A Ref target is retained; any other pointer is only a key.
    void schedule(std::function<void(float)> callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);

    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    // Timers and the per-frame update of the target.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // Calls target->update(dt) every tick; target must be an Updatable.
    void scheduleUpdate(Ref* target, int priority, bool paused);
    // Per-frame callback keyed by target (for objects that are not Updatable).
    void scheduleUpdate(std::function<void(float)> callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;

    // Ref targets are keyed by their Ref base, whatever pointer type the caller holds.
    void unschedule(const std::string& key, Ref* target) { unschedule(key, static_cast<void*>(target)); }
    void unscheduleAllForTarget(Ref* target) { unscheduleAllForTarget(static_cast<void*>(target)); }
    void unscheduleUpdate(Ref* target) { unscheduleUpdate(static_cast<void*>(target)); }
    void pauseTarget(Ref* target) { pauseTarget(static_cast<void*>(target)); }
    void resumeTarget(Ref* target) { resumeTarget(static_cast<void*>(target)); }
    bool isTargetPaused(Ref* target) const { return isTargetPaused(static_cast<void*>(target)); }
    bool isScheduled(const std::string& key, const Ref* target) const {
        return isScheduled(key, static_cast<const void*>(target));
    }
    bool isUpdateScheduled(const Ref* target) const {
        return isUpdateScheduled(static_cast<const void*>(target));
    }
    // Number of live timers (updates excluded).
    size_t timerCount() const;

    // One tick.
    void update(float dt);
    // Ticks run so far.
    uint64_t tickCount() const { return m_tick; }

private:
    struct Entry;
    struct Timer;
    struct UpdateEntry;
    // Per target: its live timers (registration order) and update, so look-ups and removals
    // do not walk the whole lists.
    struct TargetState {
        bool paused = false;
        int entries = 0;
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
    };

    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string* key) const;
    void addTimer(std::unique_ptr<Timer> timer, bool paused);
    void scheduleKeyed(std::function<void(float)> callback, void* target, Ref* retained, float interval,
                       unsigned repeat, float delay, bool paused, const std::string& key);
    // Marks a timer or update removed; the lists drop it at the next compaction.
    void removeEntry(Entry* entry);
    void addUpdate(std::unique_ptr<UpdateEntry> entry, bool paused);
    // Added updates join the sorted list (priority, then registration order).
    void mergePendingUpdates();
    TargetState* addTargetEntry(void* target, bool paused);
    void dropTargetEntry(void* target, TargetState* state);
    const TargetState* findTarget(const void* target) const;
    // Drops removed entries: at the end of a tick, or outside one once they are half a list.
    void compact(bool all);

    std::vector<std::unique_ptr<Timer>> m_timers;                // registration order
    std::vector<std::unique_ptr<UpdateEntry>> m_updates;         // priority, then registration order
    std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates;  // added since the last tick began
    std::unordered_map<const void*, TargetState> m_targets;
    size_t m_deadTimers = 0;   // removed, still in m_timers
    size_t m_deadUpdates = 0;  // removed, still in m_updates
    uint64_t m_tick = 0;
    uint64_t m_generation = 0;
    bool m_inTick = false;
};

}  // namespace eng

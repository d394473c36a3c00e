/*
 * Feeds a Scheduler chosen dt values and checks which callbacks run, in what order and with what
 * elapsed time. Probe turns callbacks into log lines and dt samples, while SchedulerTest owns the
 * scheduler, the shared log and the cleanup that lets go of retained probes. A test schedules,
 * moves time with update(dt), then compares the log. Several tests change the schedule from inside
 * a callback, and a target dropped there is freed through the AutoreleasePool, so the pool is
 * drained before its destruction is checked. The last two tests work without the fixture and cover
 * float rounding and target identity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Scheduler.h"

namespace eng {
namespace {

// Records every fire as "name:dt" into a shared log.
class Probe : public Ref, public Updatable {
public:
    // The log and the freed flag are borrowed, so both must outlive the probe. Either may be null,
    // which turns that kind of recording off.
    Probe(std::vector<std::string>* log, std::string name, bool* freed = nullptr)
        : m_log(log), m_name(std::move(name)), m_freed(freed) {}
    ~Probe() override {
        // Writing through the pointer lets a test see the destruction after the probe itself is
        // gone.
        if (m_freed) *m_freed = true;
    }

    void tick(float dt) {
        dts.push_back(dt);
        if (m_log) m_log->push_back(m_name + ":tick");
        // Runs after the entry is logged, so whatever the hook changes in the scheduler comes
        // later in the log than this tick.
        if (onTick) onTick();
    }
    void other(float /*dt*/) {
        if (m_log) m_log->push_back(m_name + ":other");
    }
    void update(float /*dt*/) override {
        if (m_log) m_log->push_back(m_name + ":update");
    }

    // Holds the elapsed time passed to each tick, which for a timer with an interval is the
    // accumulated sum and not the last frame's dt.
    std::vector<float> dts;
    // Lets a test change the schedule from inside a running callback. A lambda stored here should
    // not capture a RefPtr to its own probe by value, since that cycle would keep the probe alive.
    std::function<void()> onTick;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    bool* m_freed;
};

class SchedulerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Members are destroyed in reverse order, so log would go before s. Emptying the scheduler
        // and then the pool drops the probes they still hold while the log exists. The drain comes
        // second because unscheduling can itself put references into the pool.
        s.unscheduleAll();
        AutoreleasePool::current().drain();
    }
    RefPtr<Probe> probe(const std::string& name, bool* freed = nullptr) {
        auto* p = new Probe(&log, name, freed);
        RefPtr<Probe> r(p);
        // A new Ref starts with one reference and RefPtr adds its own. Giving back the first
        // leaves the returned RefPtr as sole owner, which the lifetime tests depend on.
        p->release();
        return r;
    }
    Scheduler s;
    std::vector<std::string> log;
};

// One row of the timing table: the schedule arguments, the dt of successive ticks, and the elapsed
// value expected at each fire. The length of expectedFires is also the expected number of fires.
struct FiringCase {
    const char* name;
    float interval;
    // Counts the fires after the first, so a finite value n gives n + 1 fires in total.
    unsigned repeat;
    // When positive, it stands in for the interval before the first fire and is not added to it.
    float delay;
    std::vector<float> dts;
    std::vector<float> expectedFires;
};

TEST_F(SchedulerTest, FiresOnTheVirtualClock) {
    const unsigned forever = Scheduler::kRepeatForever;
    // In the delay row the third 0.4 brings elapsed to 1.2, past the delay of 1, and the timer
    // fires with 1.2. The 0.2 beyond the delay is kept, so the next tick reaches 0.6 and fires
    // again. From there elapsed restarts at 0 and needs two ticks to reach 0.8. Ordinary fires
    // keep no remainder: after 3.5 against an interval of 1, the next fire reports 1.0 and not
    // 3.5.
    const std::vector<FiringCase> cases = {
        {"interval 0 fires every tick with dt",
         0,
         forever,
         0,
         {0.016f, 0.02f, 0.016f},
         {0.016f, 0.02f, 0.016f}},
        {"elapsed accumulates, then resets to 0", 1, forever, 0, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {1.2f}},
        {"a dt spanning several periods fires once", 1, forever, 0, {3.5f, 0.5f, 0.5f}, {3.5f, 1.0f}},
        {"exactly the interval fires", 0.5f, forever, 0, {0.5f, 0.25f, 0.25f}, {0.5f, 0.5f}},
        {"delay passes elapsed including the delay",
         0.5f,
         forever,
         1,
         {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f},
         {1.2f, 0.6f, 0.8f}},
        {"repeat 2 runs three times", 0, 2, 0, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}},
        {"repeat 0 runs once", 1, 0, 0, {0.6f, 0.6f, 0.6f, 0.6f}, {1.2f}},
        {"repeat 1 with delay", 1, 1, 0.5f, {0.3f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.6f, 1.1f}},
        {"zero dt does not reach a positive interval", 0.1f, forever, 0, {0, 0, 0}, {}},
        {"negative dt counts as zero", 0.1f, forever, 0, {-1.0f, 0.05f, 0.05f}, {0.1f}},
    };
    for (const FiringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scheduler and probe per row keep elapsed time and samples from leaking into the
        // next row.
        Scheduler sched;
        RefPtr<Probe> p = probe("p");
        sched.schedule(p.get(), schedule_selector(Probe::tick), c.interval, c.repeat, c.delay, false);
        for (float dt : c.dts) sched.update(dt);
        // Must stop the test on a mismatch, because the loop below indexes dts by the expected
        // count.
        ASSERT_EQ(p->dts.size(), c.expectedFires.size());
        for (size_t i = 0; i < c.expectedFires.size(); ++i) EXPECT_NEAR(p->dts[i], c.expectedFires[i], 1e-5);
        const bool finite = c.repeat != forever;
        // A timer that has used up its repeats has to unregister itself. Rows that repeat forever
        // are left out, as they stay scheduled.
        if (finite && p->dts.size() == c.repeat + 1) {
            EXPECT_FALSE(sched.isScheduled(schedule_selector(Probe::tick), p.get()));
        }
        sched.unscheduleAll();
        AutoreleasePool::current().drain();
    }
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterTheDelay) {
    RefPtr<Probe> p = probe("p");
    s.scheduleOnce(p.get(), schedule_selector(Probe::tick), 0.5f);
    // The sums are 0.3, then 0.6, which passes 0.5 and fires. The two further ticks show that
    // nothing fires again.
    for (int i = 0; i < 4; ++i) s.update(0.3f);
    ASSERT_EQ(p->dts.size(), 1u);
    EXPECT_NEAR(p->dts[0], 0.6f, 1e-6);
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST_F(SchedulerTest, TimerAddedDuringATickFirstFiresAtTheNextTick) {
    RefPtr<Probe> a = probe("a");
    RefPtr<Probe> b = probe("b");
    a->onTick = [&] {
        s.schedule(b.get(), schedule_selector(Probe::tick), 0, Scheduler::kRepeatForever, 0, false);
    };
    // A one-shot is needed here: if a ticked again, its hook would schedule b a second time and
    // restart b's timer.
    s.scheduleOnce(a.get(), schedule_selector(Probe::tick), 0);
    s.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:tick"}));
    s.update(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:tick", "b:tick"}));
    ASSERT_EQ(b->dts.size(), 1u);
    EXPECT_FLOAT_EQ(b->dts[0], 0.2f);  // nothing of the tick it was added in
}

TEST_F(SchedulerTest, UpdateAddedDuringATickFirstRunsAtTheNextTick) {
    RefPtr<Probe> a = probe("a");
    RefPtr<Probe> b = probe("b");
    // Timers run after the update phase, so b joins when that phase of the current tick is already
    // over. Even a priority of -100 must not pull it in, and two ticks give just one b:update.
    a->onTick = [&] { s.scheduleUpdate(b.get(), -100, false); };
    s.scheduleOnce(a.get(), schedule_selector(Probe::tick), 0);
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:tick", "b:update"}));
}

TEST_F(SchedulerTest, UnschedulingSelfAndOthersInsideACallbackIsSafe) {
    bool freedA = false;
    RefPtr<Probe> b = probe("b");
    {
        RefPtr<Probe> a = probe("a", &freedA);
        // The hook outlives the local RefPtr, so capturing that by reference would dangle, and
        // capturing it by value would make the probe own itself.
        Probe* raw = a.get();
        a->onTick = [&, raw] {
            s.unschedule(schedule_selector(Probe::tick), raw);
            s.unscheduleAllForTarget(b.get());
        };
        s.schedule(a.get(), schedule_selector(Probe::tick), 0);
        // Registered after a, so b is still waiting for its turn in the same tick when a's hook
        // removes it. The log must therefore show no b:tick at all.
        s.schedule(b.get(), schedule_selector(Probe::tick), 0);
    }
    // Only the scheduler holds a now; it must survive its own callback.
    s.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:tick"}));
    // Unscheduling from the callback removed the scheduler's hold on a, yet the object has to last
    // until the pool is drained, because its own member function was still running.
    EXPECT_FALSE(freedA);
    AutoreleasePool::current().drain();
    EXPECT_TRUE(freedA);
    s.update(0.1f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SchedulerTest, ReschedulingReplacesAndRestartsOneTimer) {
    RefPtr<Probe> p = probe("p");
    s.schedule(p.get(), schedule_selector(Probe::tick), 1.0f);
    s.update(0.8f);
    // Target and selector form the timer's identity, so this overwrites the interval, repeat count
    // and elapsed time of the existing timer and adds no second one.
    s.schedule(p.get(), schedule_selector(Probe::tick), 1.0f, 0, 0, false);
    EXPECT_EQ(s.timerCount(), 1u);
    s.update(0.5f);
    EXPECT_TRUE(p->dts.empty());  // restarted: 0.5, not 1.3
    s.update(0.5f);
    ASSERT_EQ(p->dts.size(), 1u);
    EXPECT_FALSE(s.isScheduled(schedule_selector(Probe::tick), p.get()));  // new repeat 0 applied
}

TEST_F(SchedulerTest, OneShotReArmedFromItsOwnCallbackStaysScheduled) {
    RefPtr<Probe> p = probe("p");
    Probe* raw = p.get();
    int arms = 0;
    p->onTick = [&, raw] {
        // The re-arm uses the same target and selector as the timer that is just finishing.
        // Clean-up of the finished one-shot must not take the new registration with it.
        if (++arms < 3) s.scheduleOnce(raw, schedule_selector(Probe::tick), 1.0f);
    };
    s.scheduleOnce(p.get(), schedule_selector(Probe::tick), 1.0f);
    // Each arm needs two ticks of 0.5, so fires come on ticks 2, 4 and 6. The third call does not
    // re-arm, and the remaining four ticks must stay silent.
    for (int i = 0; i < 10; ++i) s.update(0.5f);
    EXPECT_EQ(p->dts.size(), 3u);
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST_F(SchedulerTest, UpdatesByPriorityThenTimersInRegistrationOrder) {
    RefPtr<Probe> a = probe("a");
    RefPtr<Probe> b = probe("b");
    RefPtr<Probe> sys = probe("sys");
    RefPtr<Probe> late = probe("late");
    // All three timers come due in the same tick. Their order follows registration and is not
    // grouped by target, which is why b:other lands after a:tick.
    s.schedule(b.get(), schedule_selector(Probe::tick), 0.5f);
    s.schedule(a.get(), schedule_selector(Probe::tick), 0.5f);
    s.schedule(b.get(), schedule_selector(Probe::other), 0.5f);
    // Registered first but expected last: a lower priority number runs earlier, and registration
    // order only settles ties such as a and b at 0.
    s.scheduleUpdate(late.get(), 5, false);
    s.scheduleUpdate(a.get(), 0, false);
    s.scheduleUpdate(b.get(), 0, false);
    s.scheduleUpdate(sys.get(), Scheduler::kPrioritySystem, false);
    s.update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"sys:update", "a:update", "b:update", "late:update", "b:tick",
                                             "a:tick", "b:other"}));
}

// Updates join by priority, ties in registration order, whether added between ticks or during
// one; removals and a re-registration keep that rule. Timers keep registration order through
// removals of every other one, and one re-scheduled keeps its place.
TEST_F(SchedulerTest, OrderRulesHoldThroughAdditionsDuringATickAndRemovals) {
    const int priorities[] = {3, 1, 2, 1, 3, 0, 2, 1, 0, 3};
    std::vector<RefPtr<Probe>> t;
    for (int i = 0; i < 10; ++i) t.push_back(probe("t" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) s.scheduleUpdate(t[size_t(i)].get(), priorities[i], false);
    // The second half joins from inside the first tick, through a timer.
    RefPtr<Probe> joiner = probe("joiner");
    joiner->onTick = [&] {
        for (int i = 5; i < 10; ++i) s.scheduleUpdate(t[size_t(i)].get(), priorities[i], false);
    };
    // Timers run after updates, so t5 to t9 are added once the first tick's update phase has
    // passed. They show up from the second tick on.
    s.scheduleOnce(joiner.get(), schedule_selector(Probe::tick), 0);
    auto tick = [&] {
        log.clear();
        s.update(0.1f);
        // Drops timer entries such as joiner:tick, then cuts t1:update down to t1, so that the
        // expectations list names alone.
        log.erase(std::remove_if(log.begin(), log.end(),
                                 [](const std::string& e) { return e.find(":update") == std::string::npos; }),
                  log.end());
        for (std::string& e : log) e.resize(e.find(':'));
        return log;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(tick(), (L{"t1", "t3", "t2", "t0", "t4"}));
    // Priority 0 gives t5 and t8, 1 gives t1, t3 and t7, 2 gives t2 and t6, and 3 gives t0, t4 and
    // t9. Late joiners are merged into their group behind earlier members.
    EXPECT_EQ(tick(), (L{"t5", "t8", "t1", "t3", "t7", "t2", "t6", "t0", "t4", "t9"}));
    s.unscheduleUpdate(t[3].get());
    s.unscheduleUpdate(t[8].get());
    // Coming back with priority 0 puts t3 behind t5, the group's remaining member, and not in its
    // former place beside t1.
    s.scheduleUpdate(t[3].get(), 0, false);
    EXPECT_EQ(tick(), (L{"t5", "t3", "t1", "t7", "t2", "t6", "t0", "t4", "t9"}));

    s.unscheduleAll();
    log.clear();
    for (int i = 0; i < 10; ++i) s.schedule(t[size_t(i)].get(), schedule_selector(Probe::tick), 0);
    for (int i = 0; i < 10; i += 2) s.unschedule(schedule_selector(Probe::tick), t[size_t(i)].get());
    // Still registered, so t5 is updated in place. The call for t0 below finds no timer, since the
    // loop removed it, and appends a new one: five survivors plus t0 make six.
    s.schedule(t[5].get(), schedule_selector(Probe::tick), 0);
    s.schedule(t[0].get(), schedule_selector(Probe::tick), 0);
    EXPECT_EQ(s.timerCount(), 6u);
    s.update(0.1f);
    EXPECT_EQ(log, (L{"t1:tick", "t3:tick", "t5:tick", "t7:tick", "t9:tick", "t0:tick"}));
}

TEST_F(SchedulerTest, PausedTargetAccumulatesNothing) {
    RefPtr<Probe> p = probe("p");
    s.schedule(p.get(), schedule_selector(Probe::tick), 1.0f);
    s.scheduleUpdate(p.get(), 0, false);
    s.update(0.6f);
    s.pauseTarget(p.get());
    EXPECT_TRUE(s.isTargetPaused(p.get()));
    // None of this 5.0 may count. After the resume elapsed goes on from 0.6 to 0.9 and then 1.1,
    // which is the value the fire reports.
    s.update(5.0f);
    s.resumeTarget(p.get());
    s.update(0.3f);
    EXPECT_TRUE(p->dts.empty());
    s.update(0.2f);
    ASSERT_EQ(p->dts.size(), 1u);
    EXPECT_NEAR(p->dts[0], 1.1f, 1e-5);
    // Four ticks ran, one of them while paused, so the per-frame update was called three times.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:update"), 3);
}

TEST_F(SchedulerTest, PausedFlagAppliesToATargetWithNothingScheduled) {
    RefPtr<Probe> p = probe("p");
    s.schedule(p.get(), schedule_selector(Probe::tick), 0, Scheduler::kRepeatForever, 0, true);
    // Pausing belongs to the target and not to the single timer. The flag counted when p had
    // nothing scheduled; now that p is known and paused, passing false does not wake it.
    s.schedule(p.get(), schedule_selector(Probe::other), 0, Scheduler::kRepeatForever, 0, false);
    s.update(0.1f);
    EXPECT_TRUE(log.empty());
    s.resumeTarget(p.get());
    s.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:tick", "p:other"}));
}

TEST_F(SchedulerTest, TargetsAreRetainedWhileScheduled) {
    bool freed = false;
    Probe* raw = new Probe(&log, "p", &freed);
    s.schedule(raw, schedule_selector(Probe::tick), 1.0f);
    s.scheduleUpdate(raw, 0, false);
    // Gives up the creation reference, leaving the scheduler as the only owner. The raw pointer
    // stays valid only until the drain below.
    raw->release();
    s.update(0.1f);
    EXPECT_FALSE(freed);
    // Has to remove both the timer and the per-frame update, since either one left behind would
    // keep the probe alive.
    s.unscheduleAllForTarget(raw);
    EXPECT_FALSE(s.isUpdateScheduled(raw));
    AutoreleasePool::current().drain();
    EXPECT_TRUE(freed);
}

TEST_F(SchedulerTest, LambdaTimersAreKeyedByTargetAndKey) {
    int k1 = 0, k2 = 0, other = 0;
    // These are not Ref objects, so nothing retains them; only their addresses tell the timers
    // apart. The key k1 under both targets must give two separate timers.
    int targetA = 0, targetB = 0;  // plain pointers used as keys
    s.schedule([&](float) { ++k1; }, &targetA, 0, Scheduler::kRepeatForever, 0, false, "k1");
    s.schedule([&](float) { ++k2; }, &targetA, 0, Scheduler::kRepeatForever, 0, false, "k2");
    s.schedule([&](float) { ++other; }, &targetB, 0, Scheduler::kRepeatForever, 0, false, "k1");
    EXPECT_EQ(s.timerCount(), 3u);
    s.update(0.1f);
    // Removes one pair of target and key. k1 stops at 1, while k2 and the timer under targetB go
    // on to 2.
    s.unschedule("k1", &targetA);
    s.update(0.1f);
    EXPECT_EQ(k1, 1);
    EXPECT_EQ(k2, 2);
    EXPECT_EQ(other, 2);
    // Same key again replaces the callback.
    int replaced = 0;
    s.schedule([&](float) { ++replaced; }, &targetB, 0, Scheduler::kRepeatForever, 0, false, "k1");
    s.update(0.1f);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(s.isScheduled("k1", &targetB));
    s.unscheduleAllForTarget(&targetB);
    EXPECT_FALSE(s.isScheduled("k1", &targetB));
}

TEST_F(SchedulerTest, LambdaTimerRemovingItselfKeepsItsCaptureAliveDuringTheCall) {
    auto shared = std::make_shared<int>(0);
    int target = 0;
    s.schedule(
        [&, shared](float) {
            // This drops the registration that owns the running closure, so the scheduler has to
            // keep the closure alive until the call returns.
            s.unschedule("k", &target);
            ++*shared;  // capture must still be valid after the unschedule
        },
        &target, 0, Scheduler::kRepeatForever, 0, false, "k");
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(*shared, 1);
    // Only the local pointer is left, which shows that the scheduler did destroy the closure and
    // its captured copy afterwards.
    EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(SchedulerClockTest, SixtyFramesOfASixtiethMakeOneSecond) {
    Scheduler s;
    int target = 0, fires = 0;
    s.schedule([&](float) { ++fires; }, &target, 1.0f, Scheduler::kRepeatForever, 0, false, "sec");
    // Adding 1/60 sixty times in floating point need not give exactly 1. If a shortfall pushed
    // each fire to tick 61, 600 ticks would yield 9 fires and not 10.
    for (int i = 0; i < 600; ++i) s.update(1.0f / 60);
    EXPECT_EQ(fires, 10);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A Ref that is not the first base: its Ref address differs from its own.
struct Listener {
    virtual ~Listener() = default;
    int pad = 0;
};
// Listener comes first and is not empty, so converting a Mixed pointer to Ref moves the address.
// Comparing raw addresses would see two different targets.
struct Mixed : Listener, Ref {
    int fires = 0;
};

TEST(SchedulerKeyTest, RefTargetsMatchWhateverPointerTypeIsUsed) {
    Scheduler s;
    RefPtr<Mixed> m(new Mixed());
    m->release();
    Mixed* raw = m.get();
    // Registered through the Ref pointer, while the calls below pass a Mixed pointer. Lookup,
    // pause, resume and removal must all resolve to the same target.
    s.schedule([raw](float) { ++raw->fires; }, static_cast<Ref*>(raw), 0, Scheduler::kRepeatForever, 0, false,
               "k");
    EXPECT_TRUE(s.isScheduled("k", raw));
    s.pauseTarget(raw);
    s.update(0.1f);
    EXPECT_EQ(m->fires, 0);
    s.resumeTarget(raw);
    s.update(0.1f);
    EXPECT_EQ(m->fires, 1);
    s.unscheduleAllForTarget(raw);
    EXPECT_EQ(s.timerCount(), 0u);
    AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace eng

/*
 * Feeds made-up touches straight into TouchDispatcher and compares the log of delegate calls with
 * the expected one. A began goes through the delegates in priority order until one that swallows
 * claims it, and moved and ended then go to the claimants only. Several tests change the delegates
 * from inside a callback, to fix what the running pass still sees and what waits for the next
 * event. Every handler of a test writes to the same log, so the order across handlers can be
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {
namespace {

using Log = std::vector<std::string>;

// Delegate that logs "name:phase" and claims touches when told to.
class Handler : public TouchDelegate {
public:
    Handler(Log* log, std::string name, bool claims) : m_log(log), m_name(std::move(name)), claims(claims) {}
    bool onTouchBegan(Touch*) override {
        add("began");
        // The hook runs before the claim is returned, so whatever it changes in the dispatcher
        // happens in the middle of the pass.
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override {
        add("moved");
        if (onMoved) onMoved();
    }
    void onTouchEnded(Touch*) override { add("ended"); }
    void onTouchCancelled(Touch*) override { add("cancelled"); }

    std::function<void()> onBegan, onMoved;

private:
    void add(const char* phase) { m_log->push_back(m_name + ":" + phase); }
    Log* m_log;
    std::string m_name;

public:
    // Public so that a test can change the answer between two touches.
    bool claims;
};

RefPtr<Touch> makeTouch(int id) {
    RefPtr<Touch> t(new Touch(id, Vec2(1, 1), 0));
    // The new touch starts with one reference and the RefPtr adds its own. Dropping the first
    // leaves the RefPtr as the only owner; without this the touch would leak.
    t->release();
    return t;
}

// Sends one touch object through all three phases, since the dispatcher has to link moved and
// ended to the claim made at began.
void fullTouch(TouchDispatcher& d, int id) {
    RefPtr<Touch> t = makeTouch(id);
    d.touchBegan(t.get());
    d.touchMoved(t.get());
    d.touchEnded(t.get());
}

struct HandlerDef {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

struct DispatchCase {
    const char* title;
    std::vector<HandlerDef> handlers;  // in registration order
    Log expected;                      // one began, moved and ended
};

TEST(TouchDispatcherTest, DispatchOrderSwallowAndDecline) {
    // In the scroll case, scroll claims without swallowing, so low is asked as well. low claims
    // and swallows, so lowest sees nothing. Moved and ended then reach scroll and low, in the same
    // order as began.
    const std::vector<DispatchCase> cases = {
        {"ascending priority number",
         {{"a", 10, true, false}, {"b", -5, true, false}, {"c", 0, true, false}},
         {"b:began", "c:began", "a:began"}},
        {"ties go to the most recently registered",
         {{"old", 0, true, true}, {"new", 0, true, true}},
         {"new:began", "new:moved", "new:ended"}},
        {"a decline lets dispatch go on",
         {{"top", -10, true, false}, {"low", 0, true, true}},
         {"top:began", "low:began", "low:moved", "low:ended"}},
        {"a swallowing claimant ends it",
         {{"top", -10, true, true}, {"low", 0, true, true}},
         {"top:began", "top:moved", "top:ended"}},
        {"non-swallowing claimants let lower handlers see the touch",
         {{"scroll", -10, false, true}, {"low", 0, true, true}, {"lowest", 5, true, true}},
         {"scroll:began", "low:began", "scroll:moved", "low:moved", "scroll:ended", "low:ended"}},
        {"follow-ups only to claimants",
         {{"a", -1, false, false}, {"b", 0, false, true}, {"c", 1, false, false}},
         {"a:began", "b:began", "c:began", "b:moved", "b:ended"}},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.title);
        Log log;
        std::vector<std::unique_ptr<Handler>> hs;
        TouchDispatcher d;
        for (const HandlerDef& s : c.handlers) {
            hs.push_back(std::make_unique<Handler>(&log, s.name, s.claims));
            d.addTargetedDelegate(hs.back().get(), s.priority, s.swallows);
        }
        fullTouch(d, 1);
        EXPECT_EQ(log, c.expected);
        // d is declared after hs and so is destroyed first. Emptying it here leaves no handler
        // registered with a dispatcher that is gone.
        d.removeAllDelegates();
    }
}

TEST(TouchDispatcherTest, PointersAreDispatchedSeparately) {
    Log log;
    TouchDispatcher d;
    Handler a(&log, "a", true);
    d.addTargetedDelegate(&a, 0, true);
    RefPtr<Touch> t1 = makeTouch(1), t2 = makeTouch(2);
    d.touchBegan(t1.get());
    // The handler has claimed touch 1 and now declines touch 2. Its claim on the first has to
    // stay, which shows that claims are kept for each touch and not for each delegate.
    a.claims = false;
    d.touchBegan(t2.get());
    d.touchMoved(t2.get());  // not claimed
    d.touchEnded(t1.get());
    // The first end used up the claim, so this one reaches nobody.
    d.touchEnded(t1.get());  // already ended
    EXPECT_EQ(log, (Log{"a:began", "a:began", "a:ended"}));
}

TEST(TouchDispatcherTest, AddedDuringDispatchFirstSeesTheNextTouch) {
    Log log;
    TouchDispatcher d;
    Handler a(&log, "a", false), added(&log, "added", true);
    a.onBegan = [&] {
        // The hook runs at each began, so the check keeps the second touch from registering it
        // again. Priority 100 puts it after a, where the running pass could still have reached it.
        if (!d.isRegistered(&added)) d.addTargetedDelegate(&added, 100, true);
    };
    d.addTargetedDelegate(&a, 0, true);
    fullTouch(d, 1);
    EXPECT_EQ(log, (Log{"a:began"}));
    log.clear();
    fullTouch(d, 2);
    EXPECT_EQ(log, (Log{"a:began", "added:began", "added:moved", "added:ended"}));
}

TEST(TouchDispatcherTest, RemovedDuringDispatchGetsNothingMoreAndNoCancel) {
    Log log;
    TouchDispatcher d;
    Handler a(&log, "a", false), b(&log, "b", true), c(&log, "c", true);
    d.addTargetedDelegate(&a, 0, false);
    d.addTargetedDelegate(&b, 1, false);
    d.addTargetedDelegate(&c, 2, true);
    RefPtr<Touch> t = makeTouch(1);
    a.onBegan = [&] { d.removeDelegate(&b); };  // b is later in this very pass
    d.touchBegan(t.get());
    EXPECT_EQ(log, (Log{"a:began", "c:began"}));
    log.clear();
    // c holds the claim and removes itself while handling moved. The ended that follows finds no
    // claimant, and no cancelled is sent in its place.
    c.onMoved = [&] { d.removeDelegate(&c); };
    d.touchMoved(t.get());
    d.touchEnded(t.get());
    EXPECT_EQ(log, (Log{"c:moved"}));
    // Only a is left, as b went during began and c during moved.
    EXPECT_EQ(d.delegateCount(), 1u);
}

TEST(TouchDispatcherTest, PriorityChangeResortsAsNewlyRegisteredFromTheNextEvent) {
    Log log;
    TouchDispatcher d;
    Handler a(&log, "a", false), b(&log, "b", false);
    d.addTargetedDelegate(&a, 0, true);
    d.addTargetedDelegate(&b, 10, true);
    a.onBegan = [&] { d.setPriority(-10, &b); };
    RefPtr<Touch> t1 = makeTouch(1);
    d.touchBegan(t1.get());
    EXPECT_EQ(log, (Log{"a:began", "b:began"}));  // this pass keeps the old order
    // Otherwise each later began would set b's priority again and make it the newest once more.
    a.onBegan = nullptr;
    log.clear();
    RefPtr<Touch> t2 = makeTouch(2);
    d.touchBegan(t2.get());
    EXPECT_EQ(log, (Log{"b:began", "a:began"}));
    EXPECT_EQ(d.getPriority(&b), -10);

    // Same priority: the re-prioritised one counts as newest and wins the tie.
    d.setPriority(0, &b);
    // a already has priority 0, but setting it again still counts as a fresh registration. That
    // makes a newer than b, so a is asked first.
    d.setPriority(0, &a);
    log.clear();
    RefPtr<Touch> t3 = makeTouch(3);
    d.touchBegan(t3.get());
    EXPECT_EQ(log, (Log{"a:began", "b:began"}));
}

// Many delegates in a few priority bands, then removals and priority changes between touches:
// the began order is always ascending priority, the most recently registered (or re-prioritised)
// first among equals.
TEST(TouchDispatcherTest, OrderRuleHoldsThroughManyRemovalsAndPriorityChanges) {
    Log log;
    TouchDispatcher d;
    // A plain copy of the order rule to compare with. seq grows with each registration or priority
    // change, so the larger number is the newer entry.
    struct Model {
        int index, priority;
        uint64_t seq;
    };
    std::vector<std::unique_ptr<Handler>> handlers;
    std::vector<Model> model;
    uint64_t seq = 0;
    for (int i = 0; i < 40; ++i) {
        handlers.push_back(std::make_unique<Handler>(&log, std::to_string(i), false));
        // Five bands of eight handlers each. Within band 0 the newest comes first: 35, 30, 25 and
        // so on down to 0.
        d.addTargetedDelegate(handlers.back().get(), i % 5, false);
        model.push_back({i, i % 5, ++seq});
    }
    auto expected = [&] {
        std::vector<Model> m = model;
        std::sort(m.begin(), m.end(), [](const Model& a, const Model& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.seq > b.seq;
        });
        Log out;
        for (const Model& e : m) out.push_back(std::to_string(e.index) + ":began");
        return out;
    };
    // No handler claims, so a single began visits all of them and the log is the full order.
    auto began = [&] {
        log.clear();
        RefPtr<Touch> t = makeTouch(1);
        d.touchBegan(t.get());
        return log;
    };
    EXPECT_EQ(began(), expected());
    // Removes 0, 3, 6 and so on up to 39: 14 handlers go and 26 stay.
    for (int i = 0; i < 40; i += 3) {
        d.removeDelegate(handlers[size_t(i)].get());
        model.erase(std::find_if(model.begin(), model.end(), [i](const Model& m) { return m.index == i; }));
    }
    EXPECT_EQ(began(), expected());
    for (int i = 1; i < 40; i += 4) {
        // Skips 9, 21 and 33, which were removed above. The model has no entry for them either, so
        // the search below would return end, which must not be dereferenced.
        if (!d.isRegistered(handlers[size_t(i)].get())) continue;
        // With multiples of 3 gone the new priority is -1 or -2, which puts these seven ahead of
        // the rest. The order begins 29, 17, 5 at -2, then 37, 25, 13, 1 at -1.
        d.setPriority(-(i % 3), handlers[size_t(i)].get());
        auto m = std::find_if(model.begin(), model.end(), [i](const Model& e) { return e.index == i; });
        m->priority = -(i % 3);
        m->seq = ++seq;
    }
    EXPECT_EQ(began(), expected());
    EXPECT_EQ(d.delegateCount(), model.size());
    EXPECT_EQ(d.getPriority(handlers[5].get()), -2);
}

// Inside one dispatch: a delegate removed and registered again, and another given a new
// priority. The current touch skips the removed one, does not reach the new registration and
// keeps the old place of the changed one; the next touch sees the new order.
TEST(TouchDispatcherTest, RemoveReAddAndReprioritiseDuringADispatch) {
    Log log;
    TouchDispatcher d;
    Handler a(&log, "a", false), b(&log, "b", false), c(&log, "c", false), e(&log, "e", false);
    d.addTargetedDelegate(&a, -20, false);
    d.addTargetedDelegate(&b, 0, false);
    d.addTargetedDelegate(&c, 10, false);
    d.addTargetedDelegate(&e, 5, false);
    bool changed = false;
    a.onBegan = [&] {
        // The hook also runs for the second touch, where repeating the changes would alter the
        // order under test.
        if (changed) return;
        changed = true;
        d.removeDelegate(&b);
        d.addTargetedDelegate(&b, -10, false);
        d.setPriority(-5, &c);
        // The new priority can be read at once, although the running pass keeps the old order.
        EXPECT_EQ(d.getPriority(&c), -5);
        // b was removed and added again within the pass and has to count once, not twice or not at
        // all.
        EXPECT_EQ(d.delegateCount(), 4u);
    };
    RefPtr<Touch> first = makeTouch(1);
    d.touchBegan(first.get());
    // The pass began with a at -20, b at 0, e at 5 and c at 10. b is skipped, so e comes before c.
    EXPECT_EQ(log, (Log{"a:began", "e:began", "c:began"}));
    log.clear();
    RefPtr<Touch> second = makeTouch(2);
    d.touchBegan(second.get());
    // Now b is at -10 and c at -5, so both come before e at 5.
    EXPECT_EQ(log, (Log{"a:began", "b:began", "c:began", "e:began"}));
}

TEST(TouchDispatcherTest, ClaimSurvivesAPriorityChange) {
    Log log;
    TouchDispatcher d;
    Handler card(&log, "card", true);
    d.addTargetedDelegate(&card, -10000, true);
    RefPtr<Touch> t = makeTouch(1);
    d.touchBegan(t.get());
    // The claim belongs to the delegate, not to its place in the order, so moving it between began
    // and ended must not lose the ended.
    d.setPriority(-10005, &card);
    d.touchEnded(t.get());
    EXPECT_EQ(log, (Log{"card:began", "card:ended"}));
}

TEST(TouchDispatcherTest, DestroyedDelegateUnregistersItself) {
    Log log;
    TouchDispatcher d;
    {
        Handler gone(&log, "gone", true);
        d.addTargetedDelegate(&gone, 0, true);
        EXPECT_EQ(d.delegateCount(), 1u);
    }
    EXPECT_EQ(d.delegateCount(), 0u);
    // A registration left behind would make this touch call a destroyed handler.
    fullTouch(d, 1);
    EXPECT_TRUE(log.empty());
}

TEST(TouchDispatcherTest, DuplicateRegistrationIsIgnoredAndBlockingStopsNewTouches) {
    Log log;
    TouchDispatcher d;
    Handler a(&log, "a", true);
    d.addTargetedDelegate(&a, 0, true);
    d.addTargetedDelegate(&a, -5, true);
    // The second call changes nothing, not even the priority: it stays at 0 and does not become
    // -5.
    EXPECT_EQ(d.getPriority(&a), 0);
    RefPtr<Touch> held = makeTouch(1);
    d.touchBegan(held.get());
    d.setDispatchEvents(false);
    // Blocked from its began onwards, so touch 2 leaves no entry in the log, although the handler
    // would have claimed it.
    fullTouch(d, 2);
    d.touchEnded(held.get());  // a touch claimed before still finishes
    EXPECT_EQ(log, (Log{"a:began", "a:ended"}));
}

}  // namespace
}  // namespace eng

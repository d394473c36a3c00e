/*
 * Drives the director's scene stack through run, push, pop, replace, transitions and end, and
 * compares the exact order of the life-cycle calls. A request changes the stack depth at once,
 * while the running scene changes only in the next frame, after the timers have ticked. Tests
 * therefore make a request, step a frame and then read the log. Visit counters show which scene
 * was drawn in a frame, and timers check what is paused, resumed or put off to the next tick.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"
#include "engine/actions/Transition.h"
#include "engine/base/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/TransitionScene.h"

namespace eng {
namespace testing {
namespace {

class SceneStackTest : public DirectorTest {
protected:
    LoggingScene* make(const std::string& name) { return LoggingScene::create(&log, name); }
    // Runs root, pushes the others, one frame each, and clears the log.
    void build(const std::vector<std::string>& names) {
        // Each scene needs its own frame to get on stage. Several pushes within one frame would
        // leave the scenes in between without their enter and exit calls.
        for (size_t i = 0; i < names.size(); ++i) {
            LoggingScene* s = make(names[i]);
            scenes.push_back(s);
            if (i == 0)
                director()->runWithScene(s);
            else
                director()->pushScene(s);
            frame();
        }
        log.clear();
    }
    // Scenes write here even from their destructors. As a fixture member the log outlives the
    // purge in TearDown().
    Log log;
    // An entry dangles as soon as its scene is popped, so only scenes still on the stack may be
    // used through it.
    std::vector<LoggingScene*> scenes;  // not owned
};

TEST_F(SceneStackTest, RunEntersTheFirstSceneInTheChangeStep) {
    LoggingScene* a = make("A");
    director()->runWithScene(a);
    // The stack already counts the scene, but it is not running until the frame below, which
    // enters it and also draws it once.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getSceneStackDepth(), 1);
    frame();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(log, (Log{"A:enter", "A:enterDone"}));
    EXPECT_EQ(a->visits, 1);
}

TEST_F(SceneStackTest, PushExitsTheCoveredSceneWithoutCleanup) {
    build({"A"});
    director()->pushScene(make("B"));
    EXPECT_EQ(director()->getSceneStackDepth(), 2);
    frame();
    // A is covered but stays on the stack, so it gets neither cleanup nor destruction.
    EXPECT_EQ(log, (Log{"A:exitStart", "A:exit", "B:enter", "B:enterDone"}));
}

TEST_F(SceneStackTest, PopExitsCleansUpAndReleasesThenRevealsTheSceneBelow) {
    build({"A", "B"});
    director()->popScene();
    EXPECT_EQ(director()->getSceneStackDepth(), 1);
    EXPECT_TRUE(log.empty());  // nothing happens before the change step
    frame();
    EXPECT_EQ(log, (Log{"B:exitStart", "B:exit", "B:cleanup", "B:dtor", "A:enter", "A:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), scenes[0]);
}

TEST_F(SceneStackTest, PopToLevelReleasesEverySceneAbove) {
    struct Case {
        int level;
        Log expected;
        int depth;
    };
    // Only D exits, because the scenes beneath it did so when they were covered. The removed
    // scenes are first cleaned up from the top down and only then destroyed in the same order,
    // before the revealed scene enters. A level equal to the depth (4), above it (9) or 0 changes
    // nothing.
    const std::vector<Case> cases = {
        {1,
         {"D:exitStart", "D:exit", "D:cleanup", "C:cleanup", "B:cleanup", "D:dtor", "C:dtor", "B:dtor",
          "A:enter", "A:enterDone"},
         1},
        {2,
         {"D:exitStart", "D:exit", "D:cleanup", "C:cleanup", "D:dtor", "C:dtor", "B:enter", "B:enterDone"},
         2},
        {4, {}, 4},
        {9, {}, 4},
        {0, {}, 4},  // the last scene is never popped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each row starts from a fresh stack. The purge destroys the earlier scenes, so the old
        // pointers are dropped too, and build() clears the lines it caused.
        director()->purge();
        scenes.clear();
        build({"A", "B", "C", "D"});
        director()->popToSceneStackLevel(c.level);
        frame();
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(director()->getSceneStackDepth(), c.depth);
        log.clear();
    }
}

TEST_F(SceneStackTest, TheLastSceneIsNeverPopped) {
    build({"A"});
    director()->popScene();
    director()->popToRootScene();
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->getRunningScene(), scenes[0]);
    EXPECT_EQ(director()->getSceneStackDepth(), 1);
}

TEST_F(SceneStackTest, ReplaceReleasesTheOldTop) {
    build({"A", "B"});
    director()->replaceScene(make("C"));
    frame();
    // The depth stays at 2 and A, still covered, takes no part.
    EXPECT_EQ(log, (Log{"B:exitStart", "B:exit", "B:cleanup", "B:dtor", "C:enter", "C:enterDone"}));
    EXPECT_EQ(director()->getSceneStackDepth(), 2);
}

TEST_F(SceneStackTest, PushThenPopInOneFrameReleasesTheUnseenScene) {
    build({"A"});
    director()->pushScene(make("B"));
    director()->popScene();
    frame();
    // B never came on stage, so it is cleaned up and destroyed without enter or exit lines. A does
    // not notice the change.
    EXPECT_EQ(log, (Log{"B:cleanup", "B:dtor"}));
    EXPECT_EQ(director()->getRunningScene(), scenes[0]);
}

// Pushes a scene from a timer; the change shows in the same frame's scene-change step,
// after the tick, and the new scene is drawn in that frame.
class Pusher : public Node {
public:
    // Notes the running scene at the time of the request, which shows that the push does not take
    // effect during the tick.
    void push(float) {
        runningDuringTick = Director::getInstance()->getRunningScene();
        Director::getInstance()->pushScene(target);
    }
    Scene* target = nullptr;
    Scene* runningDuringTick = nullptr;
};

TEST_F(SceneStackTest, ChangeRequestedInTheTickAppliesAfterIt) {
    build({"A"});
    // Held here because its record is read after its scene has been covered.
    RefPtr<Pusher> pusher(createRef<Pusher>());
    LoggingScene* b = make("B");
    pusher->target = b;
    scenes[0]->addChild(pusher.get());
    pusher->scheduleOnce(schedule_selector(Pusher::push), 0);
    const int visitsOfA = scenes[0]->visits;
    frame();
    EXPECT_EQ(pusher->runningDuringTick, scenes[0]);
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(b->visits, 1);
    // A's count does not rise in this frame: the switch comes before the drawing, so only B is
    // visited.
    EXPECT_EQ(scenes[0]->visits, visitsOfA);
}

// Stands for a module object (a packet dispatcher): a plain ref-counted timer target.
struct Dispatcher : Ref {
    bool init() { return true; }
    void tick(float) {
        if (onTick) onTick();
    }
    std::function<void()> onTick;
};

// A packet handled in frame N's tick pushes a table scene and asks for a dialog "next tick".
TEST_F(SceneStackTest, DialogAskedForInATickShowsNextFrameOnTheSceneMadeCurrentThen) {
    build({"A"});
    LoggingScene* b = make("B");
    RefPtr<Dispatcher> dispatcher(createRef<Dispatcher>());
    RefPtr<Layer> dialog;
    Scene* dialogParent = nullptr;
    bool handled = false;
    dispatcher->onTick = [&] {
        // The timer fires in each frame, but the packet is to be handled once.
        if (handled) return;
        handled = true;
        director()->pushScene(b);
        // A timer added during a tick waits for the next one. By then B is running, so the dialog
        // lands on B and not on A. The lambdas capture locals by reference, which works because
        // both frames run inside this test.
        director()->getScheduler()->schedule(
            [&](float) {
                dialogParent = director()->getRunningScene();
                dialog = Layer::create();
                dialogParent->addChild(dialog.get());
            },
            static_cast<Ref*>(dispatcher.get()), 0, 0, 0, false, "showDialog");
    };
    director()->getScheduler()->schedule(dispatcher.get(), schedule_selector(Dispatcher::tick), 0);
    frame();  // N
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_FALSE(dialog) << "not in the tick that asked for it";
    const int visitsOfB = b->visits;
    frame();  // N + 1
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialogParent, b);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_EQ(b->visits, visitsOfB + 1);
    // The scheduled callback refers to locals of this test, so the timer must go before they do.
    director()->getScheduler()->unscheduleAllForTarget(dispatcher.get());
}

TEST_F(SceneStackTest, CoveredSceneTimersPauseAndResume) {
    build({"A"});
    int fires = 0;
    scenes[0]->schedule([&](float) { ++fires; }, "tick");
    // A target that is no node (the notice poll) is never paused by scene changes.
    RefPtr<Dispatcher> poll(createRef<Dispatcher>());
    int polls = 0;
    poll->onTick = [&] { ++polls; };
    director()->getScheduler()->schedule(poll.get(), schedule_selector(Dispatcher::tick), 0);
    frame();
    EXPECT_EQ(fires, 1);
    director()->pushScene(make("B"));
    frame();  // A still fires in this tick, exits afterwards
    frame();
    frame();
    // A fires once before the push and once in the tick of the push frame, as the change comes
    // after the tick. The frames while it is covered add nothing.
    EXPECT_EQ(fires, 2);
    director()->popScene();
    frame();
    frame();
    // In the pop frame A returns only after the tick, so just the second frame adds a call. The
    // poll ran in all six frames: 1 + 3 + 2.
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(polls, 6);
    director()->getScheduler()->unscheduleAllForTarget(poll.get());
}

// Test transition: ends after its duration, records its hook calls.
class TestTransition : public TransitionScene {
public:
    // The log is set before the transition is handed over, since its hooks write to it without a
    // null check.
    static TestTransition* create(float d, Log* log) {
        auto* t = new TestTransition();
        t->initWithDuration(d);
        t->m_log = log;
        t->autorelease();
        return t;
    }

protected:
    void onTransitionStart() override { m_log->push_back("T:start"); }
    void onTransitionFinish() override { m_log->push_back("T:finish"); }

private:
    Log* m_log = nullptr;
};

TEST_F(SceneStackTest, TransitionEntersAtStartAndExitsAtEnd) {
    build({"A"});
    LoggingScene* b = make("B");
    auto* layer = TouchLogLayer::create(&log, "L");
    b->addChild(layer);
    director()->pushScene(b, TestTransition::create(0.5f, &log));
    const int visitsOfA = scenes[0]->visits;
    frame(0.1f);
    // The start only announces A's exit. A stays on stage, and is still drawn, until the
    // transition ends.
    EXPECT_EQ(log, (Log{"A:exitStart", "B:enter", "T:start"}));
    EXPECT_EQ(director()->getRunningScene(), b);  // counts as running from the start
    ASSERT_NE(director()->getRunningTransition(), nullptr);
    log.clear();

    // Touches are blocked while it runs.
    director()->tap(Vec2(10, 10));
    // Brings the elapsed time to 0.1 + 0.3 = 0.4 s, still short of 0.5 s. With the first frame
    // that makes four frames, in each of which both scenes are visited once.
    director()->advance(0.3f, 0.1f);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(b->visits, 4);  // drawn through the transition
    EXPECT_EQ(scenes[0]->visits, visitsOfA + 4);

    // Passes the 0.5 s mark. Only now does A exit and B get its enterDone call.
    director()->advance(0.2f, 0.1f);
    EXPECT_EQ(log, (Log{"T:finish", "A:exit", "B:enterDone"}));
    EXPECT_EQ(director()->getRunningTransition(), nullptr);
    log.clear();
    director()->tap(Vec2(10, 10));
    frame();
    EXPECT_EQ(log, (Log{"L:began", "L:ended"}));
}

TEST_F(SceneStackTest, ChangeDuringATransitionCompletesItFirst) {
    build({"A"});
    LoggingScene* b = make("B");
    director()->pushScene(b, TestTransition::create(0.5f, &log));
    frame(0.1f);
    log.clear();
    director()->popScene();
    frame(0.1f);
    // The pop comes 0.1 s into a transition of 0.5 s. The transition is first brought to its
    // regular end, so B completes its entry before it is taken down, and no hook is left out.
    EXPECT_EQ(log, (Log{"T:finish", "A:exit", "B:enterDone", "B:exitStart", "B:exit", "B:cleanup", "B:dtor",
                        "A:enter", "A:enterDone"}));
    // The transition blocked touches, so cutting it short must also switch them on again.
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(SceneStackTest, MoveInFromTheLeftTakesHalfASecond) {
    build({"A"});
    LoggingScene* b = make("B");
    director()->pushScene(b, TransitionMoveInL::create(b));
    frame(0.25f);
    EXPECT_EQ(director()->getRunningScene(), b);
    // Halfway through its half second the scene is still left of its final place.
    EXPECT_LT(b->getPositionX(), 0);
    log.clear();
    // 0.25 s plus 0.5 s is past the end, so the scene must rest exactly at x = 0.
    director()->advance(0.5f, 0.1f);
    EXPECT_EQ(log, (Log{"A:exit", "B:enterDone"}));
    EXPECT_FLOAT_EQ(b->getPositionX(), 0);
}

TEST_F(SceneStackTest, EndActsAtFrameEnd) {
    build({"A", "B"});
    int endCalls = 0;
    director()->setEndHandler([&] { ++endCalls; });
    // end() is called during a tick, inside a scene that is to be destroyed, so the teardown has
    // to wait until the frame is over.
    scenes[1]->scheduleOnce([this](float) { director()->end(); }, 0, "end");
    frame();
    // The list still has its two pointers, but both scenes are gone, so only its size may be read.
    EXPECT_EQ(scenes.size(), 2u);
    // Only the running scene B exits. Both scenes are cleaned up from the top down before either
    // is destroyed.
    EXPECT_EQ(log, (Log{"B:exitStart", "B:exit", "B:cleanup", "A:cleanup", "B:dtor", "A:dtor"}));
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    const uint64_t frames = director()->getTotalFrames();
    frame();
    EXPECT_EQ(director()->getTotalFrames(), frames);  // the loop has stopped
}

}  // namespace
}  // namespace testing
}  // namespace eng

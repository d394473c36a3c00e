/*
 * Drives the director one frame at a time and checks what each frame does with the input, tasks,
 * timers and clock readings that reached it. Touches and posted tasks are queued and take effect
 * only when the next frame starts, so the tests inject first, call frame() and then look at the
 * result. Time comes from the dt a test passes in, or from a replaced frame clock when mainLoop()
 * is used, which keeps the timing exact.
 */
#include <gtest/gtest.h>

#include <thread>

#include "SceneFixture.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Touch.h"

namespace eng {
namespace testing {
namespace {

struct ResolutionCase {
    Size frame, design;
    float scale;
    Size visible;
    Vec2 origin;
};

TEST_F(DirectorTest, DesignResolutionIsNoBorder) {
    // The scale is the larger of the two frame-to-design ratios, so the frame is filled and the
    // design area overflows on one axis. For 2400x1080 the ratios are 1.875 and 1.5; at 1.875 only
    // 1080 / 1.875 = 576 of the 720 units are visible, and half of the rest, 72, is the origin's
    // y. The square frame loses width instead: (1280 - 720) / 2 = 280.
    const std::vector<ResolutionCase> cases = {
        {{1920, 1080}, {1280, 720}, 1.5f, {1280, 720}, {0, 0}},
        {{1920, 1200}, {1280, 800}, 1.5f, {1280, 800}, {0, 0}},
        {{2400, 1080}, {1280, 720}, 1.875f, {1280, 576}, {0, 72}},
        {{1000, 1000}, {1280, 720}, 1000.0f / 720, {720, 720}, {280, 0}},
        {{1280, 720}, {1280, 720}, 1, {1280, 720}, {0, 0}},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        director()->setFrameSize(c.frame.width, c.frame.height);
        director()->setDesignResolutionSize(c.design.width, c.design.height);
        EXPECT_FLOAT_EQ(director()->getScale(), c.scale);
        EXPECT_EQ(director()->getWinSize(), c.design);
        EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().y, c.origin.y, 1e-3);
    }
}

TEST_F(DirectorTest, TouchPixelsBecomeDesignUnitsWithYFlipped) {
    struct Case {
        Size frame;
        Vec2 pixels, design;
    };
    // Pixels are divided by the scale, y is turned over within the visible height, and the visible
    // origin is added. At 2400x1080, pixel (1200, 1080) gives x = 1200 / 1.875 = 640 and y = 72 +
    // 576 - 1080 / 1.875 = 72, the bottom of the visible part.
    const std::vector<Case> cases = {
        {{1920, 1080}, {0, 0}, {0, 720}},        {{1920, 1080}, {960, 540}, {640, 360}},
        {{1920, 1080}, {1920, 1080}, {1280, 0}}, {{2400, 1080}, {0, 0}, {0, 648}},  // top of the visible part
        {{2400, 1080}, {1200, 1080}, {640, 72}},
    };
    for (const Case& c : cases) {
        director()->setFrameSize(c.frame.width, c.frame.height);
        director()->setDesignResolutionSize(1280, 720);
        const Vec2 d = director()->convertPixelsToDesign(c.pixels);
        EXPECT_NEAR(d.x, c.design.x, 1e-3);
        EXPECT_NEAR(d.y, c.design.y, 1e-3);
    }
}

TEST_F(DirectorTest, InjectedTouchesApplyAtTheNextFrameStart) {
    Log log;
    Scene* scene = Scene::create();
    TouchLogLayer* layer = TouchLogLayer::create(&log, "L");
    scene->addChild(layer);
    director()->runWithScene(scene);
    frame();
    director()->setFrameSize(1920, 1080);
    director()->setDesignResolutionSize(1280, 720);

    // This call takes frame pixels, here (640, 360) in design units, while touchMoved and
    // touchEnded take design units directly. Both events wait for the same frame and must keep
    // their order.
    director()->handleTouchPixels(Director::TouchPhase::Began, 3, 960, 540);
    director()->touchMoved(3, Vec2(650, 360));
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(log, (Log{"L:began", "L:moved"}));
    EXPECT_EQ(director()->activeTouchCount(), 1u);
    director()->touchEnded(3, Vec2(660, 370));
    frame();
    EXPECT_EQ(log, (Log{"L:began", "L:moved", "L:ended"}));
    EXPECT_EQ(director()->activeTouchCount(), 0u);
}

TEST_F(DirectorTest, TouchObjectTracksStartPreviousAndTime) {
    struct Tracker : Layer {
        Vec2 start, prev, now, delta;
        double time = -1;
        bool onTouchBegan(Touch*) override { return true; }
        void onTouchMoved(Touch* t) override {
            start = t->getStartLocation();
            prev = t->getPreviousLocation();
            now = t->getLocation();
            delta = t->getDelta();
            time = t->getTime();
        }
    };
    Scene* scene = Scene::create();
    auto* tracker = new Tracker();
    tracker->init();
    tracker->setTouchEnabled(true);
    scene->addChild(tracker);
    // The scene holds its own reference after addChild, so giving up the one from new leaves the
    // tracker owned by the scene alone.
    tracker->release();
    director()->runWithScene(scene);
    frame(0.5f);
    director()->touchBegan(0, Vec2(10, 10));
    frame(0.5f);
    director()->touchMoved(0, Vec2(20, 15));
    frame(0.5f);
    director()->touchMoved(0, Vec2(25, 30));
    frame(0.5f);
    // Each move overwrites the fields, so these are the values of the last one: from (20, 15) to
    // (25, 30) is a delta of (5, 15). Three frames of 0.5 had passed when the fourth applied it,
    // hence 1.5.
    EXPECT_EQ(tracker->start, Vec2(10, 10));
    EXPECT_EQ(tracker->prev, Vec2(20, 15));
    EXPECT_EQ(tracker->now, Vec2(25, 30));
    EXPECT_EQ(tracker->delta, Vec2(5, 15));
    EXPECT_DOUBLE_EQ(tracker->time, 1.5);  // virtual clock at the start of the frame that applied it
}

TEST_F(DirectorTest, TapNodeHitsTheCentreOfItsBox) {
    struct Target : Layer {
        Vec2 hit{-1, -1};
        bool onTouchBegan(Touch* t) override {
            // Recorded before the hit test, so a tap that misses the box still shows where it
            // landed.
            hit = t->getLocation();
            return hitTest(t->getLocation());
        }
    };
    Scene* scene = Scene::create();
    Node* holder = Node::create();
    holder->setPosition(100, 100);
    scene->addChild(holder);
    auto* target = new Target();
    target->init();
    target->setContentSize(Size(50, 30));
    target->setPosition(20, 10);
    target->setTouchEnabled(true);
    holder->addChild(target);
    target->release();
    director()->runWithScene(scene);
    frame();
    director()->tapNode(target);
    frame();
    // The parent's offset counts too: 100 + 20 + 50 / 2 = 145 and 100 + 10 + 30 / 2 = 125.
    EXPECT_EQ(target->hit, Vec2(145, 125));
}

TEST_F(DirectorTest, LayerRemovingItselfInItsTouchHandlerIsSafe) {
    Log log;
    Scene* scene = Scene::create();
    // The lower number is served first, so popup takes the whole first tap and below sees nothing
    // of it. Only the second tap, made once popup is gone, reaches below.
    TouchLogLayer* popup = TouchLogLayer::create(&log, "popup", -100);
    TouchLogLayer* below = TouchLogLayer::create(&log, "below", 0);
    scene->addChild(below);
    scene->addChild(popup);
    // Runs while the dispatcher is still delivering to this layer, so the removal must not upset
    // the delivery under way.
    popup->onEnded = [popup] { popup->removeFromParent(); };
    director()->runWithScene(scene);
    frame();
    director()->tap(Vec2(5, 5));
    frame();
    director()->tap(Vec2(5, 5));
    frame();
    EXPECT_EQ(log, (Log{"popup:began", "popup:ended", "below:began", "below:ended"}));
}

TEST_F(DirectorTest, MainThreadQueueDrainsInArrivalOrderAtFrameStart) {
    std::vector<int> order;
    director()->runWithScene(Scene::create());
    std::thread worker([this, &order] {
        for (int i = 0; i < 100; ++i) director()->runOnMainThread([&order, i] { order.push_back(i); });
    });
    // The worker only posts; the tasks themselves run inside frame() on this thread, so order
    // needs no lock. Joining first also puts all 100 tasks ahead of the one posted below.
    worker.join();
    director()->runOnMainThread([this, &order] {
        // Posted from inside the drain: waits for the next frame.
        director()->runOnMainThread([&order] { order.push_back(1000); });
    });
    frame();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    frame();
    EXPECT_EQ(order.back(), 1000);
}

TEST_F(DirectorTest, BackgroundStopsTheLoopAndForegroundDoesNotJumpTimers) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frame();
    std::vector<float> fires;
    scene->schedule([&](float dt) { fires.push_back(dt); }, "sec", 1.0f);
    director()->advance(0.5f, 0.25f);
    director()->enterBackground();
    frame(0.25f);
    EXPECT_FALSE(director()->isAnimating());
    // None of these ten seconds may reach the one-second timer, and the 5-second frame after the
    // return must count as zero. Either one would otherwise fire it early.
    director()->advance(10.0f, 1.0f);
    EXPECT_TRUE(fires.empty());
    director()->enterForeground();
    frame(5.0f);  // the frame that restarts counts from the start
    EXPECT_TRUE(fires.empty());
    director()->advance(0.5f, 0.25f);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_FLOAT_EQ(fires[0], 1.0f);
}

TEST_F(DirectorTest, MainLoopTakesDtFromTheFrameClock) {
    double now = 100.0;
    director()->setFrameClock([&now] { return now; });
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    // The first loop only sets the starting point and adds no time, so the total stays 0.5 after
    // the next one. The loop called while stopped adds nothing either, and the first loop after
    // startAnimation() sets a new starting point: neither the 30 seconds nor the 0.25 is counted.
    director()->mainLoop();
    now += 0.5;
    director()->mainLoop();
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.5f);
    director()->stopAnimation();
    now += 30;
    director()->mainLoop();
    director()->startAnimation();
    now += 0.25;
    director()->mainLoop();
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), 0.5);
}

TEST_F(DirectorTest, ActionRunnerUpdatesBeforeTimers) {
    std::vector<std::string> order;
    struct Updater : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frame();
    scene->schedule([&](float) { order.push_back("timer"); }, "t");
    auto* u = new Updater();
    u->order = &order;
    scene->addChild(u);
    u->release();
    // The timer was scheduled earlier and this priority is a late one, yet the update still comes
    // first: per-frame updates run ahead of timers.
    u->scheduleUpdateWithPriority(10);
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "timer"}));
    // The action manager is itself such a per-frame update, which is what puts actions ahead of
    // timers.
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(director()->getActionManager()));
}

TEST_F(DirectorTest, ReloadHooksRunInOrderAndCanBeRemoved) {
    std::vector<int> calls;
    const int first = director()->addReloadHook([&] { calls.push_back(1); });
    const int second = director()->addReloadHook([&] { calls.push_back(2); });
    director()->reloadGLContext();
    director()->removeReloadHook(first);
    director()->reloadGLContext();
    director()->removeReloadHook(second);
    // The first reload adds 1 and 2, the second only 2. The hooks write to a local vector, so both
    // are removed before it goes out of scope.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(DirectorTest, PurgeLeavesNothingBehind) {
    Log log;
    Scene* scene = Scene::create();
    TouchLogLayer* layer = TouchLogLayer::create(&log, "L");
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    director()->runWithScene(scene);
    frame();
    // Left in the queue on purpose: purge must discard it, and the empty log at the end shows that
    // the layer never received it. The frame after purge also has to run with no scene.
    director()->touchBegan(1, Vec2(1, 1));
    director()->purge();
    frame();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getSceneStackDepth(), 0);
    EXPECT_EQ(director()->getTouchDispatcher()->delegateCount(), 0u);
    EXPECT_EQ(director()->getKeyDispatcher()->delegateCount(), 0u);
    // Only the engine's own HTTP delivery is left, registered again at start-up.
    EXPECT_EQ(director()->getScheduler()->timerCount(), 1u);
    EXPECT_TRUE(HttpClient::getInstance()->isDeliveryAttached(director()->getScheduler()));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace testing
}  // namespace eng

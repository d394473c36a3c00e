/*
 * Moves scene transitions on by hand, frame by frame, through the shared Director and checks the
 * order of the scene hooks, the position of the incoming scene and whether touches reach it. The
 * fixture purges the director around each test and puts an outgoing scene on stage. Both scenes
 * append to one log owned by the fixture, so a test can compare the order of hooks across scenes.
 */
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Transition.h"
#include "engine/scene/Layer.h"

namespace eng::test {
namespace {

// Records its hooks as "<name>.<hook>".
class HookScene : public Scene {
public:
    static HookScene* create(const std::string& name, std::vector<std::string>* log) {
        HookScene* scene = createRef<HookScene>();
        scene->m_name = name;
        // Borrowed from the fixture, which has to outlive the scene, since onExit still writes to
        // it.
        scene->m_log = log;
        return scene;
    }
    void onEnter() override {
        // The base hook goes first, so the entry is logged once the engine's own part is done. The
        // other hooks keep the same order.
        Scene::onEnter();
        m_log->push_back(m_name + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        m_log->push_back(m_name + ".entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        m_log->push_back(m_name + ".exitStart");
    }
    void onExit() override {
        Scene::onExit();
        m_log->push_back(m_name + ".exit");
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};

// Counts touches that begin on it.
class TouchCounter : public Layer {
public:
    static TouchCounter* create() { return createRef<TouchCounter>(); }
    bool onTouchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->purge();
        m_out = HookScene::create("out", &m_log);
        director()->runWithScene(m_out);
        // The zero-length step lets the director take up the scene. Clearing the log after it
        // drops start-up entries, so a test sees only the hooks of its own transition.
        director()->stepFrame(0);
        m_log.clear();
    }
    // Purging before the fixture's members are destroyed means that hooks fired by the purge still
    // find a live m_log.
    void TearDown() override { director()->purge(); }
    static Director* director() { return Director::getInstance(); }

    std::vector<std::string> m_log;
    HookScene* m_out = nullptr;
};

TEST_F(TransitionTest, IncomingSlidesInFromTheLeftWithHooksAtStartAndEnd) {
    HookScene* in = HookScene::create("in", &m_log);
    director()->pushScene(in, TransitionMoveInL::create(in));
    director()->stepFrame(1.0f / 60);

    const std::vector<std::string> atStart{"out.exitStart", "in.enter"};
    EXPECT_EQ(m_log, atStart);
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_TRUE(in->isRunning());
    EXPECT_FLOAT_EQ(in->getPositionX(), -director()->getWinSize().width);

    // The checks fit a slide of about half a second: roughly half way after 0.25 s, finished by
    // 0.55 s. The tolerance of 30 allows for movement in whole frames.
    director()->advance(0.25f);
    EXPECT_NEAR(in->getPositionX(), -director()->getWinSize().width / 2, 30);
    EXPECT_EQ(m_out->getPositionX(), 0);
    EXPECT_EQ(m_log, atStart);

    director()->advance(0.3f);
    const std::vector<std::string> atEnd{"out.exitStart", "in.enter", "out.exit", "in.entered"};
    EXPECT_EQ(m_log, atEnd);
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
    EXPECT_EQ(in->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(director()->getRunningTransition(), nullptr);
    EXPECT_FALSE(m_out->isRunning());
}

TEST_F(TransitionTest, SceneChangeDuringTheTransitionLeavesTheIncomingInPlace) {
    // Held by a RefPtr because the scene is inspected after the pop, when the director may have
    // let go of it.
    RefPtr<HookScene> in(HookScene::create("in", &m_log));
    director()->pushScene(in.get(), TransitionMoveInL::create(in.get()));
    director()->advance(0.1f);
    director()->popScene();
    director()->stepFrame(1.0f / 60);
    EXPECT_EQ(in->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
    EXPECT_EQ(director()->getRunningScene(), m_out);
    EXPECT_TRUE(m_out->isRunning());
}

TEST_F(TransitionTest, TouchesAreBlockedWhileItRuns) {
    HookScene* in = HookScene::create("in", &m_log);
    TouchCounter* layer = TouchCounter::create();
    layer->setTouchEnabled(true);
    in->addChild(layer);
    director()->pushScene(in, TransitionMoveInL::create(in));
    director()->stepFrame(1.0f / 60);
    director()->tap(Vec2(640, 360));
    director()->advance(0.2f);
    EXPECT_EQ(layer->began, 0);
    // Long enough for the slide to end. A final count of exactly 1 also shows that the earlier tap
    // was dropped, not kept for later.
    director()->advance(0.5f);
    director()->tap(Vec2(640, 360));
    director()->stepFrame(1.0f / 60);
    EXPECT_EQ(layer->began, 1);
}

}  // namespace
}  // namespace eng::test

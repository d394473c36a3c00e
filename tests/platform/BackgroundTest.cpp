/*
 * Checks that pausing and resuming reach the registered screens in the right order, first on the
 * controller alone and then through the launched application. Each recording screen writes down
 * not just the call but whether the frame loop was running and how many audio calls had been made
 * by then, so one log line proves what came before it. The controller is a single shared object,
 * so the tests take their screens out again before those are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "JvmEnvironment.h"
#include "com/security/model/BackgroundController.h"
#include "engine/base/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/NativeApp.h"

namespace {

using eng::Director;

// Records each call with what the engine had done by then.
class Screen : public BackgroundControllerDelegate {
public:
    // The log is held by reference and shared by several screens, which puts their calls in one
    // sequence; it must outlive them.
    Screen(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void onGamePause() override { m_log.push_back(m_name + ".pause" + engineState()); }
    void onGameResume() override { m_log.push_back(m_name + ".resume" + engineState()); }

private:
    static std::string engineState() {
        // Read at the moment of the call. "screen.pause stopped after 2 audio calls" means that
        // loop and sound were already halted when the screen heard.
        return std::string(Director::getInstance()->isAnimating() ? " animating" : " stopped") + " after " +
               std::to_string(eng::AudioEngine::getInstance()->calls().size()) + " audio calls";
    }
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(BackgroundController, FansOutInRegistrationOrderCountingDuplicates) {
    std::vector<std::string> log;
    Screen a("a", log), b("b", log);
    BackgroundController* controller = BackgroundController::getIns();
    controller->onGamePause();  // nobody registered: nothing
    EXPECT_TRUE(log.empty());

    controller->registerItem(&a);
    controller->registerItem(&b);
    controller->registerItem(&a);
    // Sets the count to zero, so the expected lines do not depend on earlier sound.
    eng::AudioEngine::getInstance()->clearCalls();
    controller->onGameResume();
    EXPECT_EQ(log, (std::vector<std::string>{"a.resume animating after 0 audio calls",
                                             "b.resume animating after 0 audio calls",
                                             "a.resume animating after 0 audio calls"}));

    // The first occurrence leaves; the order of the rest stays.
    log.clear();
    controller->unRegisterItem(&a);
    controller->onGameResume();
    EXPECT_EQ(log, (std::vector<std::string>{"b.resume animating after 0 audio calls",
                                             "a.resume animating after 0 audio calls"}));
    // The second entry of a goes here. Both screens are locals, and an entry left in the
    // controller would point to a dead object in the next test.
    controller->unRegisterItem(&a);
    controller->unRegisterItem(&b);
    controller->unRegisterItem(&b);  // absent: ignored
    log.clear();
    controller->onGamePause();
    EXPECT_TRUE(log.empty());
}

class SelfRemovingScreen : public BackgroundControllerDelegate {
public:
    explicit SelfRemovingScreen(BackgroundControllerDelegate* other) : m_other(other) {}
    void onGamePause() override {
        ++pauses;
        // Both removals happen while the controller is going through its list, so it must neither
        // trip over the change nor call an entry that has just left.
        BackgroundController::getIns()->unRegisterItem(this);
        BackgroundController::getIns()->unRegisterItem(m_other);
    }
    void onGameResume() override {}
    int pauses = 0;

private:
    BackgroundControllerDelegate* m_other;
};

TEST(BackgroundController, AScreenMayUnregisterWhileItIsCalled) {
    std::vector<std::string> log;
    Screen later("later", log);
    SelfRemovingScreen remover(&later);
    BackgroundController::getIns()->registerItem(&remover);
    BackgroundController::getIns()->registerItem(&later);
    BackgroundController::getIns()->onGamePause();
    EXPECT_EQ(remover.pauses, 1);
    // The later screen was registered when the pause began but was removed before its turn. Both
    // entries are gone by now, so nothing is left to unregister.
    EXPECT_TRUE(log.empty());
}

class PauseResumeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        init(1280, 720);
        BackgroundController::getIns()->registerItem(&screen);
        // Drops whatever the launch played, so the counts start from zero in each test.
        eng::AudioEngine::getInstance()->clearCalls();
    }
    void TearDown() override {
        // The screen is a member of this fixture, so it leaves the controller before it is
        // destroyed with it.
        BackgroundController::getIns()->unRegisterItem(&screen);
        AppFixture::TearDown();
    }
    std::vector<std::string> audio() const { return eng::AudioEngine::getInstance()->calls(); }

    // Declared before the screen, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> log;
    Screen screen{"screen", log};
};

TEST_F(PauseResumeTest, HostPauseAndResumeStopTheLoopAndAudioBeforeTheScreensHear) {
    hostjvm::callStatic(hostjvm::rendererClass(), "nativeOnPause", "()V");
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_EQ(audio(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));
    EXPECT_EQ(log, std::vector<std::string>{"screen.pause stopped after 2 audio calls"});

    // Without this the resume line would count four audio calls, the two of the pause included.
    eng::AudioEngine::getInstance()->clearCalls();
    hostjvm::callStatic(hostjvm::rendererClass(), "nativeOnResume", "()V");
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(audio(), (std::vector<std::string>{"resumeBackgroundMusic", "resumeAllEffects"}));
    EXPECT_EQ(log.back(), "screen.resume animating after 2 audio calls");
}

TEST_F(PauseResumeTest, InjectedBackgroundAndForegroundGoThroughTheApplication) {
    Director::getInstance()->enterBackground();
    Director::getInstance()->stepFrame(1 / 60.f);
    Director::getInstance()->enterForeground();
    Director::getInstance()->stepFrame(1 / 60.f);
    // The calls are not cleared in between, so the resume reports 4: two from the pause and two of
    // its own.
    EXPECT_EQ(log, (std::vector<std::string>{"screen.pause stopped after 2 audio calls",
                                             "screen.resume animating after 4 audio calls"}));
}

}  // namespace

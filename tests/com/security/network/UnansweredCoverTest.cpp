#include <algorithm>

#include "SocketTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "ui/DialogUtil.h"
#include "ui/WaitingScreen.h"

namespace nettest {
namespace {

// A server that says hello and answers the keep-alive's pings, and nothing else.
devserver::Scenario pingOnly() {
    devserver::Scenario s;
    EXPECT_TRUE(s.add("on 0: send 0 string 'dev'\non 50: send 50 string ' '\n"));
    return s;
}

class UnansweredCoverTest : public SocketFixture {
protected:
    void SetUp() override {
        SocketFixture::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene.get());
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        WaitingScreen::stopWaitingScreen();
        SocketEV::destroyInstance();
        server.stop();
        scene.reset();
        SocketFixture::TearDown();
    }

    void connectPair() {
        installPair();
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(stepUntil([&] { return socket->isConnecting(); }));
        // The hello rewinds the keep-alive; arriving late on a loaded machine it would shift
        // the pings against the virtual clock.
        ASSERT_TRUE(
            stepUntil([&] { return contains(log.events, "game:recv:0"); }, std::chrono::milliseconds(10000)))
            << logText();
    }

    // Steps `seconds` of virtual time; whenever the keep-alive has pinged, lets the server's
    // answer in (no virtual time passes meanwhile), as a live server's answers come in time.
    void advanceServed(float seconds) {
        DisconnectDetector* detector = DisconnectDetector::getInstance();
        const float step = 0.25f;
        for (float done = 0; done + step / 2 < seconds; done += step) {
            eng::Director::getInstance()->stepFrame(std::min(step, seconds - done));
            if (detector->isRunning() && detector->getTimeLeft() < detector->getTimeout() / 3) {
                ASSERT_TRUE(stepUntil([&] { return detector->getTimeLeft() == detector->getTimeout(); },
                                      std::chrono::milliseconds(10000)))
                    << logText();
            }
        }
    }

    bool coverUp() const { return WaitingScreen::isDisableTouch; }
    size_t dialogs() const { return eng::findAllOfType<DialogUtil>(scene.get()).size(); }

    devserver::DevServer server{pingOnly()};
    eng::RefPtr<eng::Scene> scene;
};

TEST_F(UnansweredCoverTest, CoverWithoutTimeOutEndsTheOpenConnectionAfterTheKeepAliveWait) {
    struct Row {
        const char* name;
        float keepAlive;  // 0: the keep-alive is not running
        float endsAfter;
    };
    const Row rows[] = {
        {"keep-alive off: its start wait", 0, DisconnectDetector::kStartWaitTime},
        {"the lobby's wait", 15, 15},
        {"a table's wait", 20, 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        log.events.clear();
        connectPair();
        DisconnectDetector* detector = DisconnectDetector::getInstance();
        if (r.keepAlive > 0) {
            detector->setStartWaitTime(r.keepAlive);
            detector->start();
        }
        WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);
        advanceServed(r.endsAfter - 0.5f);
        EXPECT_TRUE(coverUp());
        EXPECT_TRUE(socket->isConnecting());
        EXPECT_TRUE(log.named("lobby:lost").empty());

        advanceServed(1);
        EXPECT_FALSE(coverUp());
        EXPECT_FALSE(socket->isConnecting());
        // The loss goes to both listeners, as a keep-alive time-out's would, and shows no
        // time-out message of its own.
        EXPECT_EQ(log.named("lobby:lost"), std::vector<std::string>{"lobby:lost:0"});
        EXPECT_EQ(log.named("game:lost"), std::vector<std::string>{"game:lost:0"});
        eng::Director::getInstance()->stepFrame(0.1f);
        EXPECT_EQ(dialogs(), 0u);
        EXPECT_TRUE(logContains("no answer for"));
        detector->stop();
        detector->setStartWaitTime(DisconnectDetector::kStartWaitTime);
    }
}

TEST_F(UnansweredCoverTest, AnAnswerOrATimedCoverKeepsTheConnection) {
    connectPair();
    // The answer came: the stop ends the wait.
    WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);
    advanceServed(5);
    WaitingScreen::stopWaitingScreen();
    advanceServed(DisconnectDetector::kStartWaitTime);
    EXPECT_TRUE(socket->isConnecting());

    // A cover with its own time-out ends by it, with its message, and the connection stays.
    WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);
    advanceServed(5);
    WaitingScreen::startWaitingScreen(WaitingScreen::kSocketTimeOut);
    advanceServed(WaitingScreen::kSocketTimeOut + 0.5f);
    EXPECT_FALSE(coverUp());
    EXPECT_EQ(dialogs(), 1u);
    advanceServed(DisconnectDetector::kStartWaitTime);
    EXPECT_TRUE(socket->isConnecting());
    EXPECT_TRUE(log.named("lobby:lost").empty());
}

TEST_F(UnansweredCoverTest, ALaterCoverWithoutTimeOutWaitsAnew) {
    connectPair();
    WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);
    advanceServed(30);
    WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);
    advanceServed(30);
    EXPECT_TRUE(socket->isConnecting());
    EXPECT_TRUE(coverUp());
    advanceServed(11);
    EXPECT_FALSE(socket->isConnecting());
    EXPECT_FALSE(coverUp());
}

}  // namespace
}  // namespace nettest

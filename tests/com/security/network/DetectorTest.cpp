/*
 * Drives the keep-alive countdown of DisconnectDetector with virtual seconds from the director, so
 * a 40-second wait takes no real time. The detector counts down, pings in the last third, and on
 * reaching the end stops, logs the loss and tells its delegate once; any received frame sets the
 * count back to the full wait. The first tests run it without a connection and count the pings
 * that the idle socket manager drops. The later ones connect to a local server to check the ping's
 * bytes, the rewind by incoming frames and what closing the socket does to the countdown.
 */
#include "SocketTestSupport.h"

namespace nettest {
namespace {

// Stands in for a screen: it gives a fixed wait time and counts the time-outs it is told of. The
// count goes up before the hook runs, so a hook can already rely on it.
class FakeScreen : public DisconnectDetectorDelegate {
public:
    explicit FakeScreen(int wait) : m_wait(wait) {}
    int getWaitTime() override { return m_wait; }
    void onDisconnect() override {
        ++timeouts;
        // The hook is optional, and calling an empty std::function would throw.
        if (onTimeout) onTimeout();
    }
    int timeouts = 0;
    std::function<void()> onTimeout;

private:
    int m_wait;
};

class DetectorTest : public SocketFixture {
protected:
    // Fetched anew at each call because tests destroy the singleton, which would leave a stored
    // pointer dangling.
    DisconnectDetector* detector() { return DisconnectDetector::getInstance(); }
    // One scheduler tick of one virtual second.
    void tickSecond() { eng::Director::getInstance()->stepFrame(1.0f); }
    // Pings go out through the socket manager, which drops them with a log line while idle.
    int pings() { return logCount("send dropped: command 50"); }
};

TEST_F(DetectorTest, PingsInTheLastThirdThenOneTimeOut) {
    struct Row {
        int wait;  // 0: no delegate, the start wait time of 40 s
        int pings;
        int firstPingTick;
    };
    // Pings start once the time left is below a third of the wait. With 15 s, tick 10 leaves
    // exactly 5 and sends nothing; ticks 11 to 14 send four, and tick 15 is the time-out. With 40
    // s the limit is 13.3, so the first ping comes at tick 27, with 13 left.
    const Row rows[] = {{15, 4, 11}, {20, 6, 14}, {0, 13, 27}};
    for (const auto& r : rows) {
        // Brings back the 40-second start value, which the row without a delegate depends on.
        DisconnectDetector::destroyInstance();
        // The log keeps growing over the rows, so each one counts from its own starting point.
        const int base = pings();
        FakeScreen screen(r.wait);
        detector()->start();
        if (r.wait) detector()->setDelegate(&screen);
        const int total = r.wait ? r.wait : 40;
        int firstPing = 0;
        // Stops one tick short of the wait, since the detector must still be running after each of
        // these.
        for (int tick = 1; tick < total; ++tick) {
            tickSecond();
            if (!firstPing && pings() > base) firstPing = tick;
            ASSERT_TRUE(detector()->isRunning()) << r.wait << " tick " << tick;
        }
        EXPECT_EQ(pings() - base, r.pings) << r.wait;
        EXPECT_EQ(firstPing, r.firstPingTick) << r.wait;
        EXPECT_EQ(screen.timeouts, 0);
        const int disconnectedLines = logCount("Disconnected");
        tickSecond();
        EXPECT_FALSE(detector()->isRunning()) << r.wait;
        EXPECT_EQ(screen.timeouts, r.wait ? 1 : 0);
        EXPECT_EQ(logCount("Disconnected"), disconnectedLines + 1);
        for (int i = 0; i < 5; ++i) tickSecond();
        EXPECT_EQ(screen.timeouts, r.wait ? 1 : 0);
        EXPECT_EQ(pings() - base, r.pings);
        // The screen is destroyed at the end of this round, so the detector must let go of it
        // first.
        detector()->removeDelegate();
    }
}

TEST_F(DetectorTest, RewindInThePingPhaseRestoresTheFullWait) {
    FakeScreen screen(15);
    detector()->start();
    detector()->setDelegate(&screen);
    for (int i = 0; i < 12; ++i) tickSecond();
    EXPECT_EQ(pings(), 2);
    detector()->rewind();
    EXPECT_EQ(detector()->getTimeLeft(), 15.0f);
    // After the rewind, ten ticks leave 5 of 15 seconds, still not below a third; the eleventh
    // sends the third ping.
    for (int i = 0; i < 10; ++i) tickSecond();
    EXPECT_EQ(pings(), 2);
    tickSecond();
    EXPECT_EQ(pings(), 3);
    EXPECT_EQ(screen.timeouts, 0);
}

TEST_F(DetectorTest, StartStopRewindAndDelegateRules) {
    FakeScreen screen(20);
    detector()->rewind();  // stopped: nothing
    EXPECT_FALSE(detector()->isRunning());
    detector()->setDelegate(&screen);  // sets the times, does not start
    EXPECT_FALSE(detector()->isRunning());
    EXPECT_EQ(detector()->getTimeLeft(), 20.0f);
    // Starting sets the count to 40 even though the delegate asked for 20 just before. A screen's
    // wait time holds only when setDelegate comes after start, which is the order the other tests
    // use.
    detector()->start();
    EXPECT_EQ(detector()->getTimeout(), 40.0f);
    tickSecond();
    detector()->start();  // running: keeps its times
    EXPECT_EQ(detector()->getTimeLeft(), 39.0f);
    detector()->setDelegate(&screen);  // running: count restarts at the new wait
    EXPECT_EQ(detector()->getTimeLeft(), 20.0f);
    detector()->stop();
    for (int i = 0; i < 30; ++i) tickSecond();
    EXPECT_EQ(screen.timeouts, 0);
    detector()->removeDelegate();
}

TEST_F(DetectorTest, OneFrameSpanningSeveralSecondsCountsThemAll) {
    FakeScreen screen(15);
    detector()->start();
    detector()->setDelegate(&screen);
    // Time is counted by seconds passed and not by frames: 15 - 3 leaves 12. The next frame runs
    // far past the end and still reports one time-out.
    eng::Director::getInstance()->stepFrame(3.0f);
    EXPECT_EQ(detector()->getTimeLeft(), 12.0f);
    eng::Director::getInstance()->stepFrame(20.0f);
    EXPECT_EQ(screen.timeouts, 1);
    detector()->removeDelegate();
}

TEST_F(DetectorTest, DelegateThatGoesAwayIsForgotten) {
    {
        FakeScreen screen(15);
        detector()->start();
        detector()->setDelegate(&screen);
    }
    // The screen died while the detector was counting. Its pointer must be gone, and the countdown
    // still runs to its end with nobody to tell.
    EXPECT_EQ(detector()->getDelegate(), nullptr);
    for (int i = 0; i < 15; ++i) tickSecond();
    EXPECT_FALSE(detector()->isRunning());
    EXPECT_TRUE(logContains("Disconnected"));
}

TEST_F(DetectorTest, PingFrameIsByteExactAndAnswersRewind) {
    devserver::DevServer server;
    ASSERT_TRUE(server.start());
    auto pair = installPair();
    pair.first->onConnect = [](bool ok) {
        if (ok) DisconnectDetector::getInstance()->start();
    };
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return detector()->isRunning(); }));
    // Just enough for the first ping at the 40-second wait: 13 seconds are left, below 13.3.
    for (int i = 0; i < 27; ++i) tickSecond();
    ASSERT_TRUE(server.waitForCommand(50));
    const auto frames = server.received();
    const auto& ping = frames.back();
    EXPECT_EQ(ping.controller, 0);
    EXPECT_EQ(ping.payload, (std::vector<char>{0x00, 0x01, 0x20}));
    // The server's answer, like any frame, rewinds the detector.
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:50"); }));
    EXPECT_EQ(detector()->getTimeLeft(), 40.0f);
}

// A close the client makes itself (a refused login, a switch, 3201) is no loss: the screen
// that set its wait time must not hear of a time-out later.
TEST_F(DetectorTest, AClientCloseStopsTheKeepAlive) {
    devserver::DevServer server{devserver::Scenario()};
    ASSERT_TRUE(server.start());
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "actionDisconnect" : "disconnect");
        // Clears the events of the first round; otherwise its connect event would end the wait
        // below before the new connection is up.
        log = EventLog();
        FakeScreen lobby(15);
        installPair(true, false);
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
        detector()->start();
        detector()->setDelegate(&lobby);
        if (atOnce)
            socket->actionDisconnect();
        else
            socket->disconnect();
        EXPECT_FALSE(detector()->isRunning());
        // Longer than the lobby's 15 seconds, so a countdown that was still running would show as
        // pings and a time-out.
        for (int i = 0; i < 20; ++i) tickSecond();
        EXPECT_EQ(lobby.timeouts, 0);
        EXPECT_EQ(pings(), 0);
        detector()->removeDelegate();
    }
}

TEST_F(DetectorTest, AFrameWithNoListenerInstalledStillRewinds) {
    devserver::DevServer server{devserver::Scenario()};
    ASSERT_TRUE(server.start());
    installPair(true, false);
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
    // The client can see the connection before the server has accepted it, and the server needs it
    // to send the frame below.
    ASSERT_TRUE(server.waitForConnections(1));
    socket->removeAllListener();
    detector()->start();
    // Moves the count down to 30, so that a return to 40 can only come from the frame.
    for (int i = 0; i < 10; ++i) tickSecond();
    EXPECT_EQ(detector()->getTimeLeft(), 30.0f);
    ASSERT_TRUE(server.run("send 8612 long 1"));
    ASSERT_TRUE(stepUntil([&] { return detector()->getTimeLeft() == 40.0f; }));
    EXPECT_EQ(log.named("lobby:recv").size(), 0u);
}

TEST_F(DetectorTest, KeepAliveTimeOutClosesTheSocketSoTheNextConnectStarts) {
    devserver::DevServer server;
    ASSERT_TRUE(server.start());
    FakeScreen table(20);
    // A table view reports its keep-alive time-out to the socket manager.
    table.onTimeout = [] { SocketEV::getInstance()->onDisconnected(0); };
    installPair(true, false);
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
    // Pings go out from tick 14 of 20, and an answer to one would rewind the count and put off the
    // time-out.
    ASSERT_TRUE(server.run("silent"));
    detector()->start();
    detector()->setDelegate(&table);
    for (int i = 0; i < 20; ++i) tickSecond();
    EXPECT_EQ(table.timeouts, 1);
    EXPECT_EQ(log.named("lobby:lost"), std::vector<std::string>{"lobby:lost:0"});
    EXPECT_EQ(log.named("game:lost"), std::vector<std::string>{"game:lost:0"});
    EXPECT_FALSE(socket->isConnecting());
    ASSERT_TRUE(server.waitForNoConnection());
    // Closing the socket must not report the loss a second time, so a few more frames run before
    // the events are counted again.
    stepFrames(5);
    EXPECT_EQ(log.named("lobby:lost").size(), 1u);

    log = EventLog();
    installPair();
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    // One connection before the time-out and one after: the new connect really reached the server
    // and was not held back by the old one.
    EXPECT_EQ(server.connectionsAccepted(), 2);
    detector()->removeDelegate();
}

}  // namespace
}  // namespace nettest

/*
 * Checks that changing from one connection to the next keeps the two apart, whether the old one is
 * open, still being attempted, already lost with packets waiting, or lost while a listener
 * installs its successor. Separate or reset event logs show which pair heard what. Usually the
 * test disconnects, installs a new pair and connects again, in that order, because disconnect
 * frees the pair installed at that moment. Listeners write to the log they were built with, so
 * that log must outlive them.
 */
#include "SocketTestSupport.h"

namespace nettest {
namespace {

using devserver::DevServer;

class SocketSwitchTest : public SocketFixture {};

TEST_F(SocketSwitchTest, SwitchOnOneTurnReachesOnlyTheNewPair) {
    DevServer table;
    DevServer miniGame;
    ASSERT_TRUE(table.start());
    ASSERT_TRUE(miniGame.start());
    installPair();
    socket->setGameId("TienLenDL");
    socket->connect("127.0.0.1", table.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));

    // Same host, another port: the new end point is used.
    EventLog second;
    auto* lobby2 = new RecordingListener(second, "lobby2");
    auto* game2 = new RecordingListener(second, "game2");
    lobby2->onConnect = [](bool ok) {
        if (ok) sendPacket(0, 0);
    };
    // The order matters: disconnect frees the current pair and clears the game id, so calling it
    // after setListener or setGameId would undo them.
    socket->disconnect();
    socket->setListener(lobby2, game2);
    socket->setGameId("TaiXiu");
    socket->connect("127.0.0.1", miniGame.port());
    EXPECT_EQ(log.freed, 2);

    ASSERT_TRUE(stepUntil([&] { return contains(second.events, "game2:recv:0"); }));
    ASSERT_TRUE(table.waitForNoConnection());
    // The extra frames would show a late packet or loss from the table connection in either log.
    // The exact comparisons below then fail on any stray entry.
    stepFrames(10);
    EXPECT_EQ(second.events, (std::vector<std::string>{"lobby2:connect:1", "game2:connect:1", "lobby2:recv:0",
                                                       "game2:recv:0"}));
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"lobby:connect:1", "game:connect:1", "lobby:recv:0", "game:recv:0"}));
    EXPECT_EQ(socket->getGameId(), "TaiXiu");
    EXPECT_TRUE(socket->isMiniGame());
    EXPECT_EQ(miniGame.connectionsAccepted(), 1);
    EXPECT_EQ(table.connectionsAccepted(), 1);
    socket->destroyInstance();  // frees the second pair while `second` is alive
}

TEST_F(SocketSwitchTest, SwitchDuringAConnectAttemptCancelsIt) {
    devserver::StalledListener stalled;
    ASSERT_TRUE(stalled.start());
    DevServer server;
    ASSERT_TRUE(server.start());
    installPair();
    socket->connect("127.0.0.1", stalled.port());  // hangs for the full 8 s time-out
    stepFrames(2);
    socket->disconnect();
    installPair();
    socket->connect("127.0.0.1", server.port());
    // The 3000 ms limit is shorter than the 8 s time-out, so the new connection cannot have waited
    // for the old attempt to run out.
    ASSERT_TRUE(
        stepUntil([&] { return contains(log.events, "lobby:recv:0"); }, std::chrono::milliseconds(3000)));
    // A failed status from the cancelled attempt would stand here as lobby:connect:0.
    EXPECT_EQ(log.events.front(), "lobby:connect:1");
}

TEST_F(SocketSwitchTest, PacketsOfTheClosedConnectionNeverReachTheNextPair) {
    DevServer first{devserver::Scenario()};
    DevServer second{devserver::Scenario()};
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    installPair(true, false);
    socket->connect("127.0.0.1", first.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
    ASSERT_TRUE(first.waitForConnections(1));
    // A burst the main thread has not taken yet when it switches.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(first.run("send 3014"));
    ASSERT_TRUE(first.run("drop"));
    ASSERT_TRUE(first.waitForNoConnection());
    // At one packet per frame, two frames can take at most two of the twenty packets, so the
    // switch happens with the rest and the loss still undelivered.
    stepFrames(2);
    socket->disconnect();
    // The old entries are removed so that the wait for lobby:connect:1 cannot be met by the first
    // connection, and a leftover 3014 would stand out in the final comparison.
    log = EventLog();
    installPair(true, false);
    socket->connect("127.0.0.1", second.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
    ASSERT_TRUE(second.run("send 1001"));
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "game:recv:1001"); }));
    EXPECT_EQ(log.events, (std::vector<std::string>{"lobby:connect:1", "game:connect:1", "lobby:recv:1001",
                                                    "game:recv:1001"}));
}

TEST_F(SocketSwitchTest, ListenerInstallingANewPairOnLossKeepsIt) {
    DevServer server;
    ASSERT_TRUE(server.start());
    auto pair = installPair();
    EventLog next;
    pair.first->onLost = [&](int) {
        // The new pair is installed in the middle of the loss delivery. The old game listener must
        // still be told, and the cleanup afterwards must free the old pair and not the one just
        // installed.
        SocketEV::getInstance()->setListener(new RecordingListener(next, "next"), nullptr);
    };
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    ASSERT_TRUE(server.run("drop"));
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "game:lost:3"); }));
    EXPECT_EQ(log.events.back(), "game:lost:3");
    ASSERT_NE(socket->getListener(), nullptr);
    EXPECT_EQ(log.freed, 2);
    // Frees the new listener while its log is still alive, and the count of 1 shows that it had
    // not been freed along with the old pair.
    socket->destroyInstance();
    EXPECT_EQ(next.freed, 1);
}

}  // namespace
}  // namespace nettest

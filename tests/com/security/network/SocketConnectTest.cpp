/*
 * Checks how the socket manager opens, refuses, times out and closes connections, and what the
 * lobby and game listeners hear of it. Except for the game id test, each test installs a listener
 * pair, calls connect and then steps frames, since connect results and packets are handed over
 * during stepped frames. The shared event log keeps the order of those deliveries, while
 * coverShown and coverHidden count how often the cover went up and down. Listeners go in before
 * connect, and a disconnect that ends a connection or a running attempt frees them, so a new pair
 * is needed after it.
 */
#include "SocketTestSupport.h"

namespace nettest {
namespace {

using devserver::DevServer;
using devserver::Scenario;

class SocketConnectTest : public SocketFixture {};

TEST_F(SocketConnectTest, ConnectDeliversStatusThenPacketsLobbyFirstOnePerFrame) {
    DevServer server;
    ASSERT_TRUE(server.start());
    auto pair = installPair();
    // The lobby answers the server's hello with a login carrying the dev token.
    pair.first->onPacket = [](CPacket* p) {
        if (p->commandId == 0) sendPacket(1, 1, [](MessageBuffer& b) { b.putString("dev-token"); });
    };
    socket->connect("127.0.0.1", server.port());
    EXPECT_EQ(coverShown, 1);
    // Connect only files a request. Despite its name, isConnecting stays false until the connected
    // status is delivered, and it is true further down once packets have arrived.
    EXPECT_FALSE(socket->isConnecting());

    size_t maxPerFrame = 0;
    size_t before = 0;
    // The condition is checked between steps, so got - before is what the last step delivered.
    // Counts of 0, 1, 2, 3, 4 give a maximum of 1, while two packets in one step would give 2. The
    // log only grows here, so the unsigned subtraction cannot wrap.
    ASSERT_TRUE(stepUntil([&] {
        size_t got = log.named("lobby:recv").size();
        maxPerFrame = std::max(maxPerFrame, got - before);
        before = got;
        return got >= 4;  // hello, login result, jackpot total, notice
    }));
    EXPECT_EQ(maxPerFrame, 1u);
    EXPECT_TRUE(socket->isConnecting());
    // Two connect entries plus four packets heard by two listeners make ten entries. The lobby
    // comes before the game for each event, and both hear one packet before the next is handed
    // over.
    const std::vector<std::string> expected = {
        "lobby:connect:1", "game:connect:1",  "lobby:recv:0",   "game:recv:0",     "lobby:recv:1",
        "game:recv:1",     "lobby:recv:8612", "game:recv:8612", "lobby:recv:8726", "game:recv:8726"};
    EXPECT_EQ(log.events, expected);

    // The hello went out first, with controller 0 and no payload.
    auto frames = server.received();
    // The login result has already come back, so the server must have read both the hello and the
    // login by now. The assertion also guards the two index accesses below.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, 0);
    EXPECT_EQ(frames[0].controller, 0);
    EXPECT_TRUE(frames[0].payload.empty());
    EXPECT_EQ(frames[1].command, 1);

    // Login result 0 and the 64-bit jackpot total as the server sent them.
    MessageBuffer login(log.bodies[1].data(), static_cast<int>(log.bodies[1].size()));
    // These three reads take 1 + 2 + 1 bytes, the four header bytes at the start of a body, and
    // the last one is the login result. The jackpot body skips the same four bytes with a single
    // getInt.
    EXPECT_EQ(login.getByte(), 1);
    EXPECT_EQ(login.getShort(), 1);
    EXPECT_EQ(login.getByte(), 0);
    MessageBuffer jackpot(log.bodies[2].data(), static_cast<int>(log.bodies[2].size()));
    jackpot.getInt();
    // The value is above 4294967295, so a total cut to 32 bits anywhere on the way would not
    // match.
    EXPECT_EQ(jackpot.getLong(), 123456789012);
    EXPECT_FALSE(jackpot.failed());
}

TEST_F(SocketConnectTest, RefusedLoginAnswersWithError1) {
    DevServer server;
    ASSERT_TRUE(server.start());
    auto pair = installPair(false);
    // The value -1 means no answer yet. The wait ends on 0 as well as on 1, so an accepted login
    // fails the check below instead of running into the time limit.
    int loginError = -1;
    pair.first->onPacket = [&](CPacket* p) {
        if (p->commandId == 0) sendPacket(1, 1, [](MessageBuffer& b) { b.putString("wrong"); });
        if (p->commandId == 1) loginError = p->errorCode;
    };
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return loginError >= 0; }));
    EXPECT_EQ(loginError, 1);
}

// A failed attempt must leave the manager ready for another one. The second connect installs no
// listeners, so it also shows that the pair survives the failure, and it would be ignored if the
// first connection still counted as wanted.
TEST_F(SocketConnectTest, RefusedConnectFailsAndTheNextConnectStarts) {
    installPair();
    socket->connect("127.0.0.1", closedPort());
    ASSERT_TRUE(stepUntil([&] { return !log.events.empty(); }));
    EXPECT_EQ(log.events, (std::vector<std::string>{"lobby:connect:0", "game:connect:0"}));
    EXPECT_FALSE(socket->isConnecting());
    EXPECT_TRUE(logContains("SocketEV: connect to 127.0.0.1:"));

    DevServer server;
    ASSERT_TRUE(server.start());
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
    EXPECT_TRUE(socket->isConnecting());
}

TEST_F(SocketConnectTest, ConnectToAListenerThatNeverAcceptsTimesOut) {
    devserver::StalledListener stalled;
    ASSERT_TRUE(stalled.start());
    // The limit of 2500 ms below lies well above 0.3 s and well below the 8 s default, so the test
    // passes only if the configured time-out is the one applied.
    socket->setConnectTimeout(0.3f);
    installPair();
    const auto t0 = std::chrono::steady_clock::now();
    socket->connect("127.0.0.1", stalled.port());
    ASSERT_TRUE(stepUntil([&] { return !log.events.empty(); }, std::chrono::milliseconds(3000)));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2500));
    EXPECT_EQ(log.events, (std::vector<std::string>{"lobby:connect:0", "game:connect:0"}));
    EXPECT_TRUE(logContains("timed out"));
}

TEST_F(SocketConnectTest, ConnectWhileAConnectionIsWantedChangesNothing) {
    DevServer first;
    DevServer second;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    installPair();
    socket->connect("127.0.0.1", first.port());
    socket->connect("127.0.0.1", second.port());
    // The ignored request still raises the cover a second time, although it opens nothing.
    EXPECT_EQ(coverShown, 2);
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    EXPECT_EQ(first.connectionsAccepted(), 1);
    EXPECT_EQ(second.connectionsAccepted(), 0);
}

TEST_F(SocketConnectTest, SendWithoutConnectionIsDroppedNotCarriedOver) {
    DevServer server;
    ASSERT_TRUE(server.start());
    sendPacket(1111);
    EXPECT_EQ(logCount("SocketEV: send dropped: command 1111: no connection"), 1);

    // The drop above happens with no listeners and no request at all. The next one happens while a
    // connection is already requested, and both must end the same way.
    installPair();
    socket->connect("127.0.0.1", server.port());
    // Sent after the request but before the connected status: dropped too.
    sendPacket(1112);
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    sendPacket(1001);
    ASSERT_TRUE(server.waitForCommand(1001));
    auto frames = server.received();
    // Exactly two frames, the hello and 1001, show that neither dropped command was queued and
    // sent once the connection stood.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, 0);
    EXPECT_EQ(frames[1].command, 1001);
    EXPECT_EQ(server.countReceived(1111) + server.countReceived(1112), 0u);
}

// The disconnect here comes from inside the delivery of the failed status, when nothing is open
// any more. If it left a close request behind, that request would end the next connection.
TEST_F(SocketConnectTest, DisconnectAfterAFailedAttemptLeavesTheNextConnectionOpen) {
    auto pair = installPair();
    // As the lobby does after a failed attempt.
    pair.first->onConnect = [](bool ok) {
        if (!ok) SocketEV::getInstance()->disconnect();
    };
    socket->connect("127.0.0.1", closedPort());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:0"); }));

    DevServer server;
    ASSERT_TRUE(server.start());
    // The same pair is used again, so a disconnect after a failed attempt must not free it. This
    // handler replaces the one that disconnects.
    pair.first->onConnect = [](bool ok) {
        if (ok) sendPacket(0, 0);
    };
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    // The extra frames give a leftover close time to take effect before the checks.
    stepFrames(20);
    EXPECT_TRUE(socket->isConnecting());
    EXPECT_EQ(server.openConnections(), 1);
    EXPECT_TRUE(log.named("lobby:lost").empty());
}

TEST_F(SocketConnectTest, DisconnectClosesWithoutNoticeAndDropsThePair) {
    DevServer server;
    ASSERT_TRUE(server.start());
    installPair();
    socket->setGameId("TienLenDL");
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:0"); }));
    // Connecting may already have taken the cover down, so the test waits for a rise over this
    // count and not for a fixed number.
    const int hiddenBefore = coverHidden;
    socket->disconnect();
    // No frame is stepped between disconnect and these checks: the pair is freed and the game id
    // cleared before the call returns.
    EXPECT_EQ(log.freed, 2);
    EXPECT_EQ(socket->getGameId(), "");
    EXPECT_FALSE(socket->isConnecting());
    ASSERT_TRUE(server.waitForNoConnection());
    // The close comes back as a loss nobody hears of; it only takes the cover down.
    ASSERT_TRUE(stepUntil([&] { return coverHidden > hiddenBefore; }));
    EXPECT_TRUE(log.named("lobby:lost").empty());
    // A second disconnect with nothing open does nothing.
    socket->disconnect();
}

TEST_F(SocketConnectTest, DisconnectDuringAConnectAttemptTakesTheCoverDown) {
    devserver::StalledListener stalled;
    ASSERT_TRUE(stalled.start());
    installPair();
    socket->connect("127.0.0.1", stalled.port());  // would wait the full 8 s time-out
    EXPECT_EQ(coverShown, 1);
    stepFrames(2);
    socket->disconnect();
    EXPECT_EQ(log.freed, 2);
    // The 2000 ms limit is far below the 8 s time-out, so the cover must come down because of the
    // disconnect and not because the attempt ran out.
    ASSERT_TRUE(stepUntil([&] { return coverHidden == 1; }, std::chrono::milliseconds(2000)));
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(socket->isConnecting());
}

// Closed before the network thread takes the attempt up: the cover still comes down.
TEST_F(SocketConnectTest, DisconnectRightAfterConnectTakesTheCoverDown) {
    devserver::StalledListener stalled;
    ASSERT_TRUE(stalled.start());
    // Which thread gets there first varies from run to run, so the sequence is repeated. Each
    // disconnect frees the pair, hence the new one per round, and the hidden count must grow by
    // exactly one each time.
    for (int i = 0; i < 20; ++i) {
        installPair();
        socket->connect("127.0.0.1", stalled.port());
        socket->disconnect();
        ASSERT_TRUE(stepUntil([&] { return coverHidden == i + 1; }, std::chrono::milliseconds(2000))) << i;
    }
    EXPECT_EQ(coverShown, 20);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(SocketConnectTest, GameIdPredicates) {
    struct Row {
        const char* id;
        bool tlmn, miniGame, sam;
    };
    // No id satisfies more than one predicate. TienLenTT satisfies none, which shows that isTLMN
    // does not accept every id starting with TienLen.
    const Row rows[] = {{"TienLenDL", true, false, false}, {"TienLenTT", false, false, false},
                        {"Samloc", false, false, true},    {"TaiXiu", false, true, false},
                        {"Minipoker", false, true, false}, {"MiniGame", false, true, false}};
    for (const auto& r : rows) {
        socket->setGameId(r.id);
        EXPECT_EQ(socket->isTLMN(), r.tlmn) << r.id;
        EXPECT_EQ(socket->isMiniGame(), r.miniGame) << r.id;
        EXPECT_EQ(socket->isSAM(), r.sam) << r.id;
    }
}

}  // namespace
}  // namespace nettest

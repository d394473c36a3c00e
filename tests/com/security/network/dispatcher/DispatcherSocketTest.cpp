/*
 * Runs the client against a dev server on the local machine, from connect through login to the
 * first data, and checks both ends. A test starts the server, sets the game id and the listeners,
 * connects, and then steps frames until an awaited event or value shows up. Screen calls land in
 * `events`, while the server keeps the commands it received. The two sides do not advance
 * together, so tests wait for the last expected command before comparing the server's list.
 */
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "DevServer.h"
#include "DispatcherSupport.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "minigames/IConnectMiniGameServerDelegate.h"
#include "minigames/SocketListenerMiniGame.h"
#include "minigames/taixiu/TX_GameView.h"
#include "support/FrameWait.h"

namespace disptest {
namespace {

using devserver::DevServer;
using devserver::Scenario;

constexpr const char* kToken = "dev-token";

class DispatcherSocketTest : public DispatcherFixture {
protected:
    void SetUp() override {
        DispatcherFixture::SetUp();
        // Comes after the base SetUp, which gives the test fresh module state.
        UserVO::setToken(kToken);
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        // A second scene lets the mini-game test see that closing its window leaves the depth at
        // 2, where a lost connection would pop one.
        eng::Director::getInstance()->pushScene(eng::Scene::create());
        eng::Director::getInstance()->stepFrame(0);
    }

    // Callers wrap this in ASSERT_TRUE, so a wait that gives up ends the test before later checks
    // read state that never arrived.
    static bool stepUntil(const std::function<bool()>& done) { return testsupport::stepUntil(done); }

    // Matches the whole string, arguments included, so "lobby:onDisconnected" would not find
    // "lobby:onDisconnected:3".
    bool sawEvent(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }

    static std::vector<int> commands(const DevServer& server) {
        std::vector<int> out;
        for (const auto& f : server.received()) out.push_back(f.command);
        return out;
    }

    static Scenario scenarioFile(const std::string& name) {
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/tools/devserver/scenarios/" + name);
        std::stringstream text;
        text << in.rdbuf();
        Scenario s;
        std::string error;
        // EXPECT and not ASSERT, because ASSERT macros return without a value and this function
        // returns one. A script that does not parse fails the test but still yields a scenario.
        EXPECT_TRUE(s.add(text.str(), &error)) << error;
        return s;
    }
};

// Logs in to the dev game server over a real socket; the configuration reaches an observer
// through the dispatcher.
TEST_F(DispatcherSocketTest, LoginReceivesTheConfigurationThroughTheDispatcher) {
    DevServer server;
    ASSERT_TRUE(server.start());
    SocketEV* socket = SocketEV::getInstance();
    MiniGameController::getInstance()->sendReqGameInfo("TaiXiu");
    socket->setGameId("TienLenDL");
    // The raw pointer is kept just to register the lobby; the test hands the dispatcher to the
    // socket manager and never deletes it.
    auto* dispatcher = new SocketListener();
    socket->setListener(dispatcher, new SocketListenerTLMN());
    RecordingObserver lobby{events, "lobby"};
    dispatcher->addListener(&lobby);
    socket->connect("127.0.0.1", server.port());

    ASSERT_TRUE(stepUntil([&] { return sawEvent("lobby:onGetConfig"); }));
    EXPECT_TRUE(sawEvent("lobby:onConnected"));
    EXPECT_TRUE(sawEvent("lobby:updatePlayerInfo:5000000000"));
    // The client can be done with the configuration before the server has recorded the last
    // request, so the list is compared after this wait.
    ASSERT_TRUE(server.waitForCommand(8502));
    // This order is also what makes `frames[1]` the login and `frames[2]` the player information
    // request below.
    EXPECT_EQ(commands(server), (std::vector<int>{0, 1, 1001, 1004, 8502}));
    // The login carried the stored token; the player information the stored name and avatar
    // defaults.
    auto frames = server.received();
    MessageBuffer login(frames[1].payload.data(), static_cast<int>(frames[1].payload.size()));
    EXPECT_EQ(login.getString(), kToken);
    MessageBuffer info(frames[2].payload.data(), static_cast<int>(frames[2].payload.size()));
    EXPECT_EQ(info.getString(), "");
    EXPECT_EQ(info.getInt(), 1);

    EXPECT_EQ(UserVO::userId, 1001);
    EXPECT_EQ(UserVO::name, "DevPlayer");
    ASSERT_EQ(RoomVO::channels.size(), 1u);
    EXPECT_EQ(RoomVO::channels[0].name, "Dev");
    EXPECT_EQ(RoomVO::channels[0].maxGold, -1);
    EXPECT_EQ(RoomVO::channels[0].chankenh, (std::vector<int>{1, 2}));
    // The connect shows the cover, the accepted login takes it down and shows it again until
    // the configuration arrives, which stops it.
    Events cover;
    // Keeps the cover calls alone, so their order is checked without fixing how they interleave
    // with observer and notice events.
    for (const std::string& e : events)
        if (e.rfind("cover:", 0) == 0) cover.push_back(e);
    EXPECT_EQ(cover, (Events{"cover:start:0", "cover:stop", "cover:start:0", "cover:stop"}));
    EXPECT_TRUE(sawEvent("lobby:onUpdateHuTotalMoney:123456789012"));
    EXPECT_TRUE(sawEvent("notices:1"));
    ASSERT_EQ(services.lastNotices.size(), 1u);
    EXPECT_EQ(services.lastNotices[0].formatText, "Welcome to the dev server");
    // The session token never reaches the log.
    for (const auto& line : logLines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

// One login attempt and its outcome. The last entries of `sent` and `expected` double as the
// signals the test waits for, so neither list may be empty, and the last expected event must not
// appear earlier in its list or the wait would end too soon.
struct LoginCase {
    std::string game;
    int error;
    std::vector<int> sent;  // by the client, in order
    Events expected;        // asked of the screens, in order, from the login result on
};

TEST_F(DispatcherSocketTest, LoginResultByGameAndError) {
    // The rows with error 0 show what depends on the game: TienLenDL alone sends 1004, Minipoker
    // sends 8723 in place of 8502 and starts the cover with 10, and TaiXiu does not start the
    // cover again. The error rows send nothing after the login, and each shows its own dialog.
    const std::vector<LoginCase> cases = {
        {"TienLenDL", 0, {0, 1, 1001, 1004, 8502}, {"cover:stop", "cover:start:0", "phrases"}},
        {"BauCua", 0, {0, 1, 1001, 8502}, {"cover:stop", "cover:start:0", "phrases"}},
        {"Minipoker", 0, {0, 1, 1001, 8723}, {"cover:stop", "cover:start:10", "phrases"}},
        {"TaiXiu", 0, {0, 1, 1001, 8502}, {"cover:stop", "phrases"}},
        {"Poker", 1, {0, 1}, {"cover:stop", "dialog:[c_m1012]"}},
        {"Poker", 2, {0, 1}, {"cover:stop", "dialog:[c_m1013]"}},
        {"Poker", 5, {0, 1}, {"cover:stop", "dialog:[c_m1014]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game + " " + std::to_string(c.error));
        // Stored again for each row, because the row with error 1 empties it.
        UserVO::setToken(kToken);
        Scenario scenario;
        // The script answers commands 0 and 1 and nothing else, so no configuration arrives to add
        // further events after the login result.
        ASSERT_TRUE(scenario.add("on 0: send 0 string 'x'\non 1: send 1 err " + std::to_string(c.error)));
        DevServer server(scenario);
        ASSERT_TRUE(server.start());
        SocketEV* socket = SocketEV::getInstance();
        MiniGameController::getInstance()->sendReqGameInfo("TaiXiu");
        socket->setGameId(c.game);
        socket->setListener(new SocketListener(), nullptr);
        socket->connect("127.0.0.1", server.port());
        // Drops the "cover:start:0" that `connect` records at once, so the comparison begins at
        // the login result.
        events.clear();
        const std::string last = c.expected.back();
        ASSERT_TRUE(stepUntil([&] { return sawEvent(last); }));
        EXPECT_EQ(events, c.expected);
        ASSERT_TRUE(server.waitForCommand(static_cast<int16_t>(c.sent.back())));
        EXPECT_EQ(commands(server), c.sent);
        if (c.error == 0) {
            EXPECT_TRUE(socket->isConnecting());
            EXPECT_EQ(UserVO::getToken(), kToken);
        } else {
            // A refused login closes the connection; only a refused session forgets the token.
            EXPECT_FALSE(socket->isConnecting());
            EXPECT_TRUE(server.waitForNoConnection());
            EXPECT_EQ(UserVO::getToken(), c.error == 1 ? "" : kToken);
        }
        // Ends an accepted connection before this row's server goes out of scope and the next row
        // connects.
        socket->disconnect();
    }
}

TEST_F(DispatcherSocketTest, RefusedConnectShowsTheDialogAndTheNextOneConnects) {
    Scenario scenario;
    DevServer probe(scenario);
    ASSERT_TRUE(probe.start());
    // Read while the server runs and used after it has stopped, which gives a valid port with
    // nobody listening, so the connect is refused.
    const uint16_t closed = probe.port();
    probe.stop();

    SocketEV* socket = SocketEV::getInstance();
    socket->setGameId("Poker");
    socket->setListener(new SocketListener(), nullptr);
    socket->connect("127.0.0.1", closed);
    ASSERT_TRUE(stepUntil([&] { return sawEvent("dialog:[c_m1015]"); }));
    // Asking for the connection showed the cover with no time-out; the failure takes it down.
    EXPECT_EQ(events, (Events{"cover:start:0", "cover:stop", "dialog:[c_m1015]"}));
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonClientClosed);

    DevServer server;
    ASSERT_TRUE(server.start());
    socket->setGameId("Poker");
    socket->setListener(new SocketListener(), nullptr);
    socket->connect("127.0.0.1", server.port());
    // Command 1 is the login, so its arrival proves that the new connection got past the opening
    // exchange after the earlier refusal.
    ASSERT_TRUE(stepUntil([&] { return server.countReceived(1) == 1; }));
    EXPECT_TRUE(socket->isConnecting());
    socket->disconnect();
}

// Registers the lobby screen again on every mini-game connection, as the lobby does.
class LobbyDelegate : public IConnectMiniGameServerDelegate {
public:
    explicit LobbyDelegate(SocketEventListenter& screen) : m_screen(screen) {}
    void connectToMiniGameServer(std::string gameId) override {
        games.push_back(gameId);
        // Relies on the mini-game dispatcher already being the current one when this is called;
        // registering any earlier would put the screen on a different dispatcher.
        SocketListener::getCurrent()->addListener(&m_screen);
    }
    std::vector<std::string> games;

private:
    // Not owned: the screen has to outlive the delegate, so the test declares it first.
    SocketEventListenter& m_screen;
};

TEST_F(DispatcherSocketTest, MiniGameModeOpensTheWindowAndClosingItEndsTheConnectionQuietly) {
    DevServer server(scenarioFile("minigame.scn"));
    ASSERT_TRUE(server.start());
    services.servers["TaiXiu"] = {"127.0.0.1", std::to_string(server.port())};
    RecordingObserver lobby{events, "lobby"};
    // Constructing the delegate is all the test does to have it called.
    LobbyDelegate delegate(lobby);
    MiniGameController* mini = MiniGameController::getInstance();
    mini->connectToServer("TaiXiu");
    // Checked before any frame is stepped, so the delegate has to be called from within
    // `connectToServer`.
    EXPECT_EQ(delegate.games, (std::vector<std::string>{"TaiXiu"}));
    EXPECT_EQ(SocketEV::getInstance()->getGameId(), "TaiXiu");

    // The game number serves as the sign that the opening data has arrived; the window, gold and
    // turn checks below depend on it.
    ASSERT_TRUE(stepUntil([&] { return TaiXiuVO::gameInfo.gameNumber == 4711; }));
    BaseMiniGameView* window = mini->getView("TaiXiu");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), eng::Director::getInstance()->getRunningScene());
    // The window takes over as the detector's delegate, and the time-out is 15 seconds here where
    // an ordinary connect sets 40.
    EXPECT_EQ(DisconnectDetector::getInstance()->getDelegate(), window);
    EXPECT_FLOAT_EQ(DisconnectDetector::getInstance()->getTimeout(), 15.0f);
    EXPECT_EQ(UserVO::getGold(), 6000000000LL);
    EXPECT_EQ(TaiXiuVO::turnType, 1);
    EXPECT_EQ(TaiXiuVO::gameInfo.sums, (std::vector<int8_t>{9, 12}));
    ASSERT_TRUE(server.waitForCommand(8514));
    EXPECT_EQ(commands(server), (std::vector<int>{0, 1, 1001, 8502, 8514}));

    window->onCloseBtnClicked(nullptr);
    ASSERT_TRUE(stepUntil([&] { return sawEvent("lobby:onDisconnected:3"); }));
    // The controller has let go of the window, so `window` must not be used from here on.
    EXPECT_EQ(mini->getView("TaiXiu"), nullptr);
    // 8504 before the quit, and no lost-connection dialog when the server then closes.
    auto sent = commands(server);
    // Stepping back two from the end is valid because the list already held five commands before
    // the close.
    EXPECT_EQ(std::vector<int>(sent.end() - 2, sent.end()), (std::vector<int>{8504, 1000}));
    EXPECT_FALSE(sawEvent("dialog:[c_m1015]"));
    EXPECT_TRUE(sawEvent("cover:start:0"));
    EXPECT_TRUE(sawEvent("lobbyQuit:1"));
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDepth(), 2);
    // Unlike a lost connection, which sets `kReasonLost`, a close the player asked for leaves no
    // reason behind.
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonNone);
}

TEST_F(DispatcherSocketTest, MiniGameAddressTheConfigurationDoesNotGiveIsRefused) {
    struct Case {
        std::vector<std::string> addr;
        std::string tip;
    };
    // An address needs a non-empty host and a port that is a whole number in range: 70000 is above
    // 65535, and "12x" has a trailing letter. The host "__" is refused with a tip of its own.
    const std::vector<Case> cases = {
        {{}, "tip:[t_m44]"},
        {{"", "7001"}, "tip:[t_m44]"},
        {{"127.0.0.1"}, "tip:[t_m44]"},
        {{"127.0.0.1", "70000"}, "tip:[t_m44]"},
        {{"127.0.0.1", "12x"}, "tip:[t_m44]"},
        {{"__", "7001"}, "tip:[t_m43]"},
    };
    for (const auto& c : cases) {
        events.clear();
        services.servers["Minipoker"] = c.addr;
        MiniGameController::getInstance()->connectToServer("Minipoker");
        EXPECT_EQ(events, (Events{c.tip}));
        // The refusal comes before a dispatcher is installed or a connection begun, so a bad
        // address leaves nothing to undo.
        EXPECT_EQ(SocketEV::getInstance()->getListener(), nullptr);
        EXPECT_FALSE(SocketEV::getInstance()->isDoConnection());
    }
}

}  // namespace
}  // namespace disptest

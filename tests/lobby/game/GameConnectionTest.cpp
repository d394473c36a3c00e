/*
 * Follows a GameListLayer through the life of a game connection: choosing the server and
 * listeners, switching screens, telling why a room was left, and reconnecting on its own. Nothing
 * here reaches a server. The fixture's connection object records each step as a string in events,
 * and tests compare those strings, the layer's screen state and static values such as
 * RoomVO::outRoomReason. As these statics and the connection outlive a single table row, the loops
 * put them back before each step they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/NewsVO.h"
#include "com/security/model/RoomVO.h"
#include "com/security/network/SocketListener.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "lobby/BetListLayout.h"
#include "lobby/GameListLayer.h"
#include "lobby/HeaderLayout.h"

using namespace lobbytest;

namespace {

// Server entries by game key, one for each way a lookup can end. A usable entry has three pieces,
// of which the first and the last become host and port. The others have an empty host, the "__"
// host that means maintenance, only two pieces, a port above 65535 and a port that is not a
// number. TienLenTT is left out, as the key with no entry.
const char* const kServers =
    "\"TienLenDL\":\"127.0.0.1:x:7001\",\"Poker\":\"127.0.0.1:x:7002\",\"DauDit\":\"127.0.0.1:x:7003\","
    "\"Lieng\":\"\",\"BaCay\":\"__:x:7004\",\"Samloc\":\"127.0.0.1:7005\",\"Binh\":\"127.0.0.1:x:99999\","
    "\"XocXoc\":\"127.0.0.1:x:port\"";

class GameConnectionTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        configure(kServers);
        layer = GameListLayer::create();
        ASSERT_NE(layer.get(), nullptr);
        // Creating the layer may record events of its own; tests start from an empty list.
        events.clear();
    }
    void TearDown() override {
        // Let go of the layer first, while the base fixture it works with is still up.
        layer.reset();
        LobbyTest::TearDown();
    }
    // The recorded dialogs in order. rfind with position 0 matches only at the start of the
    // string, so a "confirm:" entry is not taken for a dialog.
    std::vector<std::string> dialogs() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind("dialog:", 0) == 0) out.push_back(e);
        return out;
    }

    eng::RefPtr<GameListLayer> layer;
};

// The state before connectToGame, then what it must leave behind. A non-empty lastGame takes
// precedence over the requested game: asking for Poker with TienLenDL as last game connects to
// port 7001, not 7002.
struct ConnectRow {
    const char* name;
    bool token;
    const char* game;
    bool connected;
    const char* lastGame;
    std::vector<std::string> events;
    const std::type_info* listener;  // the per-game listener made; null when none
    bool dispatcher;                 // a dispatcher was installed
};

// The expected events fix the order of the steps. The token and the jackpot key are checked before
// an open connection is touched, so those two rows record no "disconnect". The server entry is
// judged only afterwards, which is why an empty host first disconnects and then shows the tip. On
// success the game id and the listeners are in place before the connect.
TEST_F(GameConnectionTest, ConnectStepsInOrder) {
    const std::vector<ConnectRow> rows = {
        {"no token", false, "TienLenDL", true, "", {"dialog:[c_m45]"}, nullptr, false},
        {"jackpot key", true, "HuXeng", true, "", {"tip:[t_m44]"}, nullptr, false},
        {"valid",
         true,
         "TienLenDL",
         false,
         "",
         {"gameId:TienLenDL", "listeners", "connect:127.0.0.1:7001"},
         &typeid(SocketListenerTLMN),
         true},
        {"connected first drops",
         true,
         "Poker",
         true,
         "",
         {"disconnect", "gameId:Poker", "listeners", "connect:127.0.0.1:7002"},
         &typeid(SocketListenerPoker),
         true},
        {"last game wins",
         true,
         "Poker",
         false,
         "TienLenDL",
         {"gameId:TienLenDL", "listeners", "connect:127.0.0.1:7001"},
         &typeid(SocketListenerTLMN),
         true},
        {"no listener for the key",
         true,
         "DauDit",
         false,
         "",
         {"gameId:DauDit", "listeners", "connect:127.0.0.1:7003"},
         nullptr,
         true},
        {"empty host", true, "Lieng", true, "", {"disconnect", "tip:[t_m44]"}, nullptr, false},
        {"maintenance", true, "BaCay", true, "", {"disconnect", "tip:[t_m43]"}, nullptr, false},
        {"missing game", true, "TienLenTT", false, "", {"tip:[t_m44]"}, nullptr, false},
        {"two pieces", true, "Samloc", false, "", {"tip:[t_m44]"}, nullptr, false},
        {"port out of range", true, "Binh", false, "", {"tip:[t_m44]"}, nullptr, false},
        {"port not a number", true, "XocXoc", false, "", {"tip:[t_m44]"}, nullptr, false},
    };
    for (const ConnectRow& row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        // Listeners left over from the previous row would break the rows that expect none.
        connection.lobby.reset();
        connection.game.reset();
        connection.gameId.clear();
        connection.connected = row.connected;
        connection.lastGame = row.lastGame;
        RoomVO::outRoomReason = RoomVO::kReasonNone;
        UserVO::setToken(row.token ? "session-token" : "");

        layer->connectToGame(row.game);

        EXPECT_EQ(events, row.events);
        // The reason changes exactly when an open connection was dropped, even if no new one
        // follows, as in the maintenance row.
        EXPECT_EQ(RoomVO::outRoomReason, row.connected && row.token && std::string(row.game) != "HuXeng"
                                             ? RoomVO::kReasonClientClosed
                                             : RoomVO::kReasonNone);
        // Has to be an ASSERT, because the observer check further down uses the dispatcher.
        ASSERT_EQ(connection.lobby != nullptr, row.dispatcher);
        if (row.listener) {
            ASSERT_NE(connection.game, nullptr);
            const auto& game = *connection.game;  // typeid of a plain reference: no call inside it
            EXPECT_EQ(typeid(game), *row.listener);
        } else {
            EXPECT_EQ(connection.game, nullptr);
        }
        // DauDit passes this point: it has no listener of its own but still gets the dispatcher
        // and its observers.
        if (!row.dispatcher) continue;
        auto* dispatcher = dynamic_cast<SocketListener*>(connection.lobby.get());
        ASSERT_NE(dispatcher, nullptr);
        // Vector equality also checks the order of the observers and that none is registered
        // twice.
        const std::vector<SocketEventListenter*> expected = {layer.get(), layer->getBetList(),
                                                             layer->getHeader()};
        EXPECT_EQ(dispatcher->getObservers(), expected);
    }
}

// Keys match exactly, including case: "tienlendl" finds nothing although "TienLenDL" does. Both
// Tien Len games share one listener class, and an unknown or empty key gives null.
TEST_F(GameConnectionTest, ListenerByGameKey) {
    const std::vector<std::pair<const char*, const std::type_info*>> rows = {
        {"BaCay", &typeid(SocketListenerBaCay)},
        {"Binh", &typeid(SocketListenerMB)},
        {"Lieng", &typeid(SocketListenerLieng)},
        {"Samloc", &typeid(SocketListenerSAM)},
        {"TienLenDL", &typeid(SocketListenerTLMN)},
        {"TienLenTT", &typeid(SocketListenerTLMN)},
        {"XocXoc", &typeid(SocketListenerXocDiaNew)},
        {"BauCua", &typeid(SocketListenerBauCua)},
        {"Poker", &typeid(SocketListenerPoker)},
        {"DauDit", nullptr},
        {"BaCayNguHanh", nullptr},
        {"XocDia", nullptr},
        {"Tala", nullptr},
        {"MiniGame", nullptr},
        {"TaiXiu", nullptr},
        {"Minipoker", nullptr},
        {"tienlendl", nullptr},
        {"", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        // The caller owns the listener it gets back, so each row frees its own.
        std::unique_ptr<ClientListener> listener(GameListLayer::getClientListenerByGame(row.first));
        if (!row.second) {
            EXPECT_EQ(listener, nullptr);
            continue;
        }
        ASSERT_NE(listener, nullptr);
        const auto& installed = *listener;
        EXPECT_EQ(typeid(installed), *row.second);
    }
}

TEST_F(GameConnectionTest, LeaveReasonShownOnceThenReset) {
    // The first entry starts the token login; the rows are later entries.
    scene->addChild(layer.get());
    frame();
    // Reason codes with the dialog each one brings up. The rows with an empty list stay silent,
    // yet the loop expects their reason to be reset as well.
    const std::vector<std::pair<int, std::vector<std::string>>> rows = {
        {0, {"dialog:[c_m2002_2]"}},
        {9, {"dialog:[c_m2002_2]"}},
        {6, {"dialog:[c_m1024]"}},
        {10, {"dialog:[c_m1024]"}},
        {12, {"dialog:[c_m1024]"}},
        {8, {"dialog:[x_m20]"}},
        {-2, {}},
        {3, {}},
        {20, {}},
        {11, {}},
        {-1, {}},
        {7, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        // The fixture's reference keeps the layer alive while it is out of the scene, so the same
        // object can enter again.
        layer->removeFromParentAndCleanup(false);
        events.clear();
        // Must be set before addChild, since entering the scene is what reads and clears it.
        RoomVO::outRoomReason = row.first;
        scene->addChild(layer.get());
        EXPECT_EQ(dialogs(), row.second);
        EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonNone);
        // The next entry with nothing to tell shows nothing.
        layer->removeFromParentAndCleanup(false);
        events.clear();
        scene->addChild(layer.get());
        EXPECT_TRUE(dialogs().empty());
    }
}

TEST_F(GameConnectionTest, KeepAliveExpiryClosesTheConnection) {
    signIn();
    layer->connectToGame("TienLenDL");
    // Moves to the bet screen first; otherwise the return to the game list checked below would
    // prove nothing.
    layer->onGetConfig();
    ASSERT_FALSE(layer->isGameListShown());
    // Marks the connection as open, so that onDisconnect has something to close.
    connection.connected = true;
    events.clear();

    EXPECT_EQ(layer->getWaitTime(), 15);
    // Called directly rather than by letting the wait time run out.
    layer->onDisconnect();

    EXPECT_FALSE(connection.isConnecting());
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonClientClosed);
    EXPECT_EQ(dialogs(), std::vector<std::string>{"dialog:[c_m2002_5]"});
    EXPECT_TRUE(layer->isGameListShown());
    // The connection is closed before the dialog is recorded.
    EXPECT_EQ(events.front(), "disconnect");
}

TEST_F(GameConnectionTest, ScreenFollowsTheConnection) {
    signIn();
    struct Row {
        const char* game;
        bool betScreen;  // after the game configuration
    };
    for (const Row& row : {Row{"TienLenDL", true}, Row{"XocXoc", false}, Row{"Poker", true}}) {
        SCOPED_TRACE(row.game);
        // The game id is all that onGetConfig needs here to choose the screen, so no connect step
        // comes first.
        connection.gameId = row.game;
        events.clear();
        layer->onGetConfig();
        EXPECT_EQ(!layer->isGameListShown(), row.betScreen);
        // The bet-list node has a parent only while its screen is shown.
        EXPECT_EQ(layer->getBetListNode()->getParent() != nullptr, row.betScreen);
        const std::vector<std::string> sends =
            row.betScreen ? std::vector<std::string>{"send:8405", "send:1015", "send:1006"}
                          : std::vector<std::string>{};
        std::vector<std::string> sent;
        for (const std::string& e : events)
            if (e.rfind("send:", 0) == 0) sent.push_back(e);
        // Only the sends are compared, in order, so other events recorded during the switch do not
        // matter. XocXoc has no bet screen and requests nothing.
        EXPECT_EQ(sent, sends);

        // A loss brings the game page back with "c_m1015"; after the back button, silently.
        events.clear();
        layer->onDisconnected(3);
        EXPECT_TRUE(layer->isGameListShown());
        EXPECT_EQ(dialogs(), std::vector<std::string>{"dialog:[c_m1015]"});
    }

    connection.gameId = "TienLenDL";
    layer->onGetConfig();
    events.clear();
    // On the bet screen the back button asks to leave and raises isQuitGame. The loss that follows
    // is then expected, so onDisconnected shows no dialog.
    layer->onQuit();
    EXPECT_EQ(events, (std::vector<std::string>{"send:1000", "cover:start:0"}));
    EXPECT_TRUE(GameListLayer::isQuitGame);
    events.clear();
    layer->onDisconnected(3);
    EXPECT_TRUE(dialogs().empty());
    // The flag is static and must be lowered again, or the next real loss would go by without a
    // dialog.
    EXPECT_FALSE(GameListLayer::isQuitGame);
    EXPECT_TRUE(layer->isGameListShown());

    // On the game page the back button asks to quit the application.
    events.clear();
    layer->onQuit();
    EXPECT_EQ(events, std::vector<std::string>{"confirm:[c_m3022]"});
}

// One start of the lobby: the conditions that hold, and the single thing autoReconnect may do
// about them.
struct ChainRow {
    const char* name;
    const char* currentGame;
    bool dailyGiftTaken;
    const char* config;  // extra remote-configuration members
    bool notices;
    const char* expected;  // "connect:<game>", a popup's class, or "" for nothing
};

// The first condition that holds wins: current game, single-game mode, daily gift, event banner,
// notices. Rows leave lower conditions switched on to prove the order. The first row, for example,
// also has an untaken gift, the banner and a notice, yet it only connects to TienLenDL.
TEST_F(GameConnectionTest, AutoReconnectPriorityChain) {
    const std::vector<ChainRow> rows = {
        {"current game wins", "TienLenDL", false, "\"off_hd\":1", true, "connect:TienLenDL"},
        {"single-game mode goes to Poker", "", false, "\"off_gamelist\":1", true, "connect:Poker"},
        {"daily gift", "", false, "\"off_hd\":1", true, "thuongngayView"},
        {"event banner", "", true, "\"off_hd\":1", true, "IapHelp"},
        {"notices", "", true, "\"off_hd\":0", true, "NewsView"},
        {"notices switched off", "", true, "\"off_sk\":1", true, ""},
        {"no notice stored", "", true, "\"off_hd\":0", false, ""},
    };
    for (const ChainRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts a new configuration for each row, so that a member such as off_gamelist does not
        // carry over into the next one.
        ConfigLoader::destroyInstance();
        testsupport::useDevResources();
        configure(kServers, row.config);
        // The game page opens the daily gift too; only the chain's own step is looked at here.
        UserVO::setDreceive(true);
        eng::RefPtr<GameListLayer> lobby(GameListLayer::create());
        scene->removeAllChildren();
        scene->addChild(lobby.get());
        // Lets the entry into the scene play out before the row's real state is set.
        frame();
        signIn();
        connection.lobby.reset();
        events.clear();
        UserVO::currentGameId = row.currentGame;
        // The row's own gift state comes only now, after the entry, so that a gift popup found
        // below is the work of autoReconnect.
        UserVO::setDreceive(row.dailyGiftTaken);
        NewsVO::notifyIds.clear();
        // The id itself is not checked; what counts is that the set is not empty.
        if (row.notices) NewsVO::notifyIds.insert(7);

        lobby->autoReconnect();

        const std::string expected = row.expected;
        const bool connects = expected.rfind("connect:", 0) == 0;
        // substr(8) cuts off "connect:", leaving for example "Poker". For a popup row or an empty
        // one the game id must have stayed empty.
        EXPECT_EQ(connection.gameId, connects ? expected.substr(8) : std::string())
            << ::testing::PrintToString(events);
        // The next row may expect no connection, and then an id left from this one would fail it.
        connection.gameId.clear();
        // Each popup is looked for, not just the expected one, so a second popup opened by mistake
        // fails the row. Both parents are searched, since a popup may hang on the lobby or on the
        // scene.
        for (const char* popup : {"thuongngayView", "IapHelp", "NewsView"}) {
            bool found = false;
            for (eng::Node* child : lobby->getChildren())
                found = found || std::string(child->typeName()) == popup;
            for (eng::Node* child : scene->getChildren())
                found = found || std::string(child->typeName()) == popup;
            EXPECT_EQ(found, expected == popup) << popup;
        }
        if (expected == "NewsView") {
            // The notices have to be on the scene itself, under the tag by which they can be
            // found.
            EXPECT_NE(scene->getChildByTag(GameListLayer::kNewsViewTag), nullptr);
        }
        // Takes the lobby and its popups away, so the next row's search does not find them.
        scene->removeAllChildren();
    }
}

}  // namespace

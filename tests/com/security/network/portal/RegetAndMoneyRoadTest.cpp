/*
 * Checks how the client asks the account service which game a player was in, and whether money
 * actions travel over the socket or as portal requests. Reget loads a configuration with test
 * hosts and records the games the client connects to; WithSocket adds a loopback server and a live
 * SocketEV; MoneyRoad has neither. The tests step the director by hand, since requests leave on
 * frames, and then call deliverAll to hand over scripted answers. So request counts are read from
 * the fake transport, while effects on UserVO, toasts and the touch cover are checked after
 * delivery.
 */
#include <string>
#include <vector>

#include "DevServer.h"
#include "PortalTestSupport.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/MoneyActions.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketTestSupport.h"
#include "support/SceneChecks.h"

namespace portaltest {
namespace {

using Answer = eng::FakeHttpTransport::Answer;

// Built at call time because ApiAuthen::domain changes when the configuration is applied in SetUp.
std::string accountPrefix() {
    return "http://" + ApiAuthen::domain + "/" + ApiPortal::kPathAccount;
}

class Reget : public PortalTest {
public:
    void SetUp() override {
        PortalTest::SetUp();
        // Must follow the base set-up, which writes PaymentVO::domain itself and would undo
        // "pay.test". The three server entries cover the cases of the answer table: a plain
        // address is connected to, a "__" host counts as maintenance, and an empty text as not
        // available.
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
            R"({"ad":"acc.test","pd":"pay.test","md":"md.test",)"
            R"("info":{"server":{"TienLenDL":"127.0.0.1:x:7001","Samloc":"__:x:7002","Poker":""}}})"));
        ASSERT_EQ(ApiAuthen::domain, "acc.test");
        ASSERT_EQ(ApiPortal::domain, "md.test");
        ASSERT_EQ(PaymentVO::domain, "pay.test");
        // Records the key instead of opening a game, so a test can compare the exact list of
        // connects.
        screens.onConnectToGame = [this](const std::string& key) { connected.push_back(key); };
    }
    void TearDown() override {
        SocketEV::destroyInstance();
        PortalTest::TearDown();
    }

    // Matched by prefix because the query holds a call id and a signature that differ from request
    // to request.
    void answerWith(const std::string& text) { fake->scriptPrefix(accountPrefix(), portalAnswer(text)); }
    // The key goes into the JSON unescaped, so it must not contain quotes or backslashes.
    static std::string withGame(const std::string& key) {
        return R"({"ec":0,"msg":"","da":{"user_info":{"cid":")" + key + R"("}}})";
    }

    std::vector<std::string> connected;
};

// The two advances bracket the half second: nothing at 0.45 s, one request by 0.55 s. The extra
// second at the end shows that an answered request is not repeated.
TEST_F(Reget, SendsOnlyHalfASecondLater) {
    answerWith(withGame(""));
    ApiAuthen::create()->regetInfo();
    director()->advance(0.45f, kFrame);
    EXPECT_TRUE(fake->requests().empty());
    director()->advance(0.1f, kFrame);
    ASSERT_EQ(fake->requests().size(), 1u);
    // rfind with position 0 tests for "starts with".
    EXPECT_EQ(fake->requests()[0].url.rfind("http://acc.test/uKjMHMbKzl?&", 0), 0u);
    EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "get_info");
    ASSERT_TRUE(deliverAll());
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    director()->advance(1.0f, kFrame);
    EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(Reget, AnswersLeadBackToTheNamedGame) {
    struct Row {
        std::string what;
        std::string body;
        bool succeed;
        std::string gameId;
        bool reconnect;
        std::vector<std::string> connects;
        std::string toast;
    };
    // "keep" is the value planted before the call, so finding it again means the answer did not
    // touch UserVO. A good answer without a game sets an empty id instead. The reconnect flag
    // follows the named game, not the connection: "Poker" sets it although nothing is connected.
    // The rejected bodies still name a valid game where they can, which proves that the name is
    // ignored.
    const std::vector<Row> rows = {
        {"game to return to", withGame("TienLenDL"), true, "TienLenDL", true, {"TienLenDL"}, ""},
        {"no game", withGame(""), true, "", false, {}, ""},
        {"server not available", withGame("Poker"), true, "Poker", true, {}, "t_m44"},
        {"game unknown to the configuration", withGame("Binh"), true, "Binh", true, {}, "t_m44"},
        {"server in maintenance", withGame("Samloc"), true, "Samloc", true, {}, "t_m43"},
        {"refused", R"({"ec":-7,"da":{"user_info":{"cid":"TienLenDL"}}})", true, "keep", false, {}, ""},
        {"body not starting with {", " " + withGame("TienLenDL"), true, "keep", false, {}, ""},
        {"broken JSON", "{\"ec\":0,", true, "keep", false, {}, ""},
        {"no ec", R"({"da":{"user_info":{"cid":"TienLenDL"}}})", true, "keep", false, {}, ""},
        {"failed request", withGame("TienLenDL"), false, "keep", false, {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Drops the previous row's requests and script, so the count of one below belongs to this
        // row.
        fake->reset();
        connected.clear();
        UserVO::currentGameId = "keep";
        UserVO::isReconnect = false;
        fake->scriptPrefix(accountPrefix(), portalAnswer(row.body, !row.succeed));
        ApiAuthen::create()->regetInfo();
        director()->advance(0.6f, kFrame);
        ASSERT_EQ(fake->requests().size(), 1u);
        ASSERT_TRUE(deliverAll());
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(UserVO::currentGameId, row.gameId);
        EXPECT_EQ(UserVO::isReconnect, row.reconnect);
        EXPECT_EQ(connected, row.connects);
        if (!row.toast.empty()) {
            EXPECT_TRUE(sceneShows(testsupport::messageText(row.toast)));
        }
        EXPECT_EQ(openDialog(), "");
        // Two neighbouring rows expect the same t_m44 text; a toast left over from the first would
        // make the second pass by mistake.
        director()->advance(4.0f, kFrame);  // toasts leave
    }
}

// A game server on loopback that the socket manager is connected to.
class WithSocket : public Reget {
public:
    void SetUp() override {
        Reget::SetUp();
        // The server has to be listening first, because connect() asks it for its port.
        ASSERT_TRUE(server.start());
        socket = SocketEV::getInstance();
    }
    void TearDown() override {
        // The client goes before the server it is connected to. Reget::TearDown calls
        // destroyInstance again and then finds no instance left.
        SocketEV::destroyInstance();
        server.stop();
        Reget::TearDown();
    }
    static bool stepUntil(const std::function<bool()>& done) { return testsupport::stepUntil(done); }
    // Connects with a lobby listener, and a per-game one when `game`.
    void connect(bool game) {
        // The per-game listener decides the road of some actions: without it, gift codes and
        // transfers go to the portal.
        socket->setListener(new nettest::RecordingListener(events, "lobby"),
                            game ? new nettest::RecordingListener(events, "game") : nullptr);
        socket->connect("127.0.0.1", server.port());
        // The connection is made in the background, so frames are stepped until SocketEV reports
        // it.
        ASSERT_TRUE(stepUntil([this] { return socket->isConnecting(); }));
        // No dispatcher takes the connect's cover down here.
        WaitingScreen::stopWaitingScreen();
    }

    devserver::DevServer server{devserver::Scenario()};
    nettest::EventLog events;
    SocketEV* socket = nullptr;
};

// Two seconds is four times the usual delay, yet no request leaves while the socket is up. Once it
// is closed, two frames are enough.
TEST_F(WithSocket, RegetWaitsForTheSocketToClose) {
    connect(false);
    answerWith(withGame(""));
    ApiAuthen::create()->regetInfo();
    director()->advance(2.0f, kFrame);
    EXPECT_TRUE(fake->requests().empty());
    socket->disconnect();
    frame();
    frame();
    ASSERT_EQ(fake->requests().size(), 1u);
    EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "get_info");
    ASSERT_TRUE(deliverAll());
}

// Which road each money action takes, and what goes on it.
TEST_F(WithSocket, MoneyActionsGoOverTheSocketWhileItsConditionHolds) {
    connect(true);
    struct Row {
        const char* what;
        std::function<MoneyActions::Path()> action;
        int16_t command;
        std::vector<char> payload;
    };
    // Integers are four bytes, high byte first, and strings carry a two-byte length. The transfer
    // puts the receiver first and reads "12a3" as 12; 500 is 0x01F4, hence 1 and 0xF4. The
    // exchange sends its second argument before its first, then four zero bytes. The card's last
    // argument, 5, is not sent. Deposit and withdraw share command 8902 and differ in the final
    // integer, 1 or 0.
    const std::vector<Row> rows = {
        {"card",
         [] { return MoneyActions::payCard(3, "12", "AB", 5); },
         8888,
         {0, 0, 0, 3, 0, 2, '1', '2', 0, 2, 'A', 'B'}},
        {"gift code", [] { return MoneyActions::giftCode("G&1"); }, 8889, {0, 3, 'G', '&', '1'}},
        {"exchange",
         [] { return MoneyActions::changeReward(7, 2); },
         8900,
         {0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 0}},
        {"transfer",
         [] { return MoneyActions::tranferGold("500", "12a3"); },
         8901,
         {0, 0, 0, 12, 0, 0, 1, static_cast<char>(0xF4)}},
        {"deposit",
         [] { return MoneyActions::cashAction(258, true, nullptr, nullptr); },
         8902,
         {0, 0, 1, 2, 0, 0, 0, 1}},
        {"withdraw",
         [] { return MoneyActions::cashAction(1, false, nullptr, nullptr); },
         8902,
         {0, 0, 0, 1, 0, 0, 0, 0}},
    };
    size_t seen = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.action(), MoneyActions::Path::Socket);
        EXPECT_TRUE(WaitingScreen::isDisableTouch);
        ++seen;
        // The sixth row is the second to use 8902. Waiting for one such frame would be satisfied
        // by the deposit already received, and the withdraw check could then read the wrong frame.
        ASSERT_TRUE(server.waitForCommand(row.command, row.command == 8902 && seen == 6 ? 2 : 1));
        const auto frames = server.received();
        const devserver::ClientFrame& last = frames.back();
        EXPECT_EQ(last.command, row.command);
        EXPECT_EQ(last.payload, row.payload);
        // Lowers the cover so that the next row's check proves its own action raised it.
        WaitingScreen::stopWaitingScreen();
    }
    EXPECT_TRUE(fake->requests().empty());
}

// With the lobby listener alone, a card payment still takes the socket while the other two become
// portal requests, so the fake transport sees two requests and the server gets command 8888.
TEST_F(WithSocket, LobbyOnlyConnectionSendsGiftCodeAndTransferToThePortal) {
    connect(false);
    Answer ok;
    ok.body = R"({"ec":0,"msg":"ok","da":{"g":1,"cgold":1}})";
    fake->scriptPrefix("http://", ok);
    EXPECT_EQ(MoneyActions::giftCode("G"), MoneyActions::Path::Portal);
    EXPECT_EQ(MoneyActions::tranferGold("5", "6"), MoneyActions::Path::Portal);
    EXPECT_EQ(MoneyActions::payCard(1, "p", "s", 0), MoneyActions::Path::Socket);
    ASSERT_TRUE(deliverAll());
    ASSERT_EQ(fake->requests().size(), 2u);
    EXPECT_EQ(queryValue(fake->requests()[0].url, "method"), "use_giftcode");
    EXPECT_EQ(queryValue(fake->requests()[1].url, "method"), "tranfer_gold");
    ASSERT_TRUE(server.waitForCommand(8888));
}

class MoneyRoad : public PortalTest {};

TEST_F(MoneyRoad, WithoutAConnectionEveryActionUsesThePortal) {
    Answer ok;
    ok.body = R"({"ec":0,"msg":"ok","da":{"g":1,"cgold":1,"kgold":2}})";
    fake->scriptPrefix("http://", ok);
    EXPECT_EQ(MoneyActions::payCard(1, "p", "s", 0), MoneyActions::Path::Portal);
    EXPECT_EQ(MoneyActions::giftCode("g"), MoneyActions::Path::Portal);
    EXPECT_EQ(MoneyActions::changeReward(1, 2), MoneyActions::Path::Portal);
    EXPECT_EQ(MoneyActions::tranferGold("1", "2"), MoneyActions::Path::Portal);
    int answers = 0;
    // Counts successful answers through a pointer to a local of the test, so deliverAll must run
    // before the test returns.
    struct Target : eng::Ref {
        int* count = nullptr;
        void onAnswer(eng::HttpClient*, eng::HttpResponse* r) {
            if (r && r->isSucceed()) ++*count;
        }
    };
    eng::RefPtr<Target> target;
    target.reset(new Target());
    // Drops the reference from new, leaving the RefPtr as sole owner; releasing before the reset
    // would free the object.
    target->release();
    target->count = &answers;
    // The space shows up as %20 in the cash URL below.
    UserVO::setToken("t k");
    EXPECT_EQ(MoneyActions::cashAction(300, true, target.get(), httpresponse_selector(Target::onAnswer)),
              MoneyActions::Path::Portal);
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    ASSERT_TRUE(deliverAll());
    const auto requests = fake->requests();
    ASSERT_EQ(requests.size(), 5u);
    const char* methods[] = {"pay_card", "use_giftcode", "change_award", "tranfer_gold"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(queryValue(requests[i].url, "method"), methods[i]);
    EXPECT_EQ(requests[4].url,
              "http://" + PaymentVO::domain + "/paaxKloxhW?method=cash_in&sk=t%20k&amount=300&os=1&v=");
    EXPECT_EQ(requests[4].tag, "news_list");
    // Five requests were answered, but the cash action alone was given this target.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(MoneyActions::cashActionUrl(5, false).find("method=cash_out&"), PaymentVO::domain.size() + 19);
}

}  // namespace
}  // namespace portaltest

/*
 * Feeds the game list layer a server's closing notice and account replies, and checks what they do
 * to the session, the connection and the dialogs. The notice enters as a raw packet through a
 * listener dispatcher, while the account replies come from an HTTP host scripted apart from the
 * portal. Each test walks a table of rows in one fixture, so a row first sets the session values
 * and the connection state it depends on. The event list is cleared before the step under test, so
 * that earlier events are not counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketListener.h"
#include "engine/widgets/Menu.h"
#include "lobby/GameListLayer.h"
#include "support/FrameWait.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"

using namespace lobbytest;

namespace {

// The account host of these tests: its answers are scripted apart from every other portal call.
const char* const kAccountHost = "127.0.0.9:1";

class LobbyAnswersTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        configure("\"TienLenDL\":\"127.0.0.1:x:7001\"");
        ApiAuthen::domain = kAccountHost;
        layer = GameListLayer::create();
        ASSERT_NE(layer.get(), nullptr);
        scene->addChild(layer.get());
        frame();
        // openDialog() takes whatever dialog is last in the list, so one left from opening the
        // lobby would pass for the test's own.
        DialogManager::getIns()->clearAllDialog();
        events.clear();
    }
    void TearDown() override {
        DialogManager::getIns()->clearAllDialog();
        // The fixture's own reference goes before the base tear-down drops the scene.
        layer.reset();
        LobbyTest::TearDown();
    }
    // The newest dialog, or null when none is open.
    static DialogUtil* openDialog() {
        const auto& dialogs = DialogManager::getIns()->getDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // Waits until the HTTP client has no request pending, for two seconds at most. Values read
    // before that could still be the old ones.
    static bool delivered() {
        return testsupport::stepUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; },
                                      std::chrono::seconds(2), toolkit_test::kFrame);
    }

    // A counted reference keeps the layer alive after removeFromParent() until reset() lets it go,
    // so a test decides when the lobby is destroyed.
    eng::RefPtr<GameListLayer> layer;
};

// The server's closing notice with reason 3 asks the player to log in again: the dialog shows
// the notice's text and its OK ends the connection and the session. A lobby gone before the OK
// is not called.
TEST_F(LobbyAnswersTest, ServerClosingDialogOkDisconnectsAndLogsOut) {
    struct Row {
        const char* what;
        bool connected;
        bool lobbyGoes;
        bool loggedOut;
    };
    // The second row still expects one "disconnect" event: the OK asks for it even when the
    // connection is already down. The last row expects none, because the lobby that would ask is
    // gone.
    const Row rows[] = {
        {"OK while connected", true, false, true},
        {"OK after the connection went", false, false, true},
        {"lobby gone before the OK", true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (!layer) {
            layer = GameListLayer::create();
            scene->addChild(layer.get());
        }
        SocketListener dispatcher;
        dispatcher.addListener(layer.get());
        signIn();
        // Two blank mails give the logout something to clear. With an empty list the check at the
        // end would pass without any logout.
        EmailVO::emailData.resize(2);
        connection.connected = r.connected;
        events.clear();

        const std::vector<char> body = {1, 0, 37, 3};
        CPacket notice(body.data(), static_cast<int>(body.size()));
        // The packet is built from raw bytes, so its header is read before a listener gets it.
        notice.parseHeader();
        dispatcher.onReceived(&notice);
        // Taken off before the row may destroy the layer, so that no dead listener stays
        // registered.
        dispatcher.removeEventListener(layer.get());
        frame();
        DialogUtil* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText(), "[c_m53]");
        // Nothing of the session goes before the player's OK.
        EXPECT_EQ(UserVO::getToken(), "session-token");
        EXPECT_EQ(std::count(events.begin(), events.end(), "disconnect"), 0);

        if (r.lobbyGoes) {
            layer->removeFromParent();
            // Both references have to go, the scene's through removeFromParent() and the fixture's
            // here, or the layer would still be alive at the OK.
            layer.reset();
            frame();
        }
        // The first child of the dialog's menu is its OK button.
        director()->tapNode(dialog->getMenu()->getChildren().at(0));
        frame();
        EXPECT_EQ(openDialog(), nullptr);
        EXPECT_EQ(UserVO::getToken().empty(), r.loggedOut);
        EXPECT_EQ(EmailVO::emailData.empty(), r.loggedOut);
        EXPECT_EQ(std::count(events.begin(), events.end(), "disconnect"), r.loggedOut ? 1 : 0);
    }
}

// The bet-level screen re-reads the account ("get_info"); only a good answer changes the
// player's values, and no answer shows anything.
TEST_F(LobbyAnswersTest, AccountRefreshTakesOnlyAGoodAnswer) {
    struct Row {
        const char* what;
        int status;
        std::string body;
        bool fail;
        bool taken;
        // These four are compared only when `taken` holds. In the other rows the values set at the
        // top of the loop must survive, and what stands here is ignored.
        int64_t gold, kgold;
        int dlogin;
        bool dreceive;
    };
    // Both amounts are above the 32-bit range (6000000000 against 4294967295), so a reader that
    // narrows them fails the first row.
    const std::string info =
        R"({"ec":0,"da":{"user_info":{"gold":6000000000,"goldkeeper":7000000000,"dlogin":3,"dreceive":true}}})";
    // The "HTTP error" row carries the good body, so the status alone has to reject it. In the
    // second row the number 1 does not count as true, yet the rest of that answer is taken.
    const Row rows[] = {
        {"good answer", 200, info, false, true, 6000000000, 7000000000, 3, true},
        {"dreceive is not the value true", 200,
         R"({"ec":0,"da":{"user_info":{"gold":5,"goldkeeper":6,"dlogin":1,"dreceive":1}}})", false, true, 5,
         6, 1, false},
        {"refused", 200, R"({"ec":-2,"msg":"no"})", false, false, 0, 0, 0, true},
        {"session over", 200, R"({"ec":-7,"msg":"no"})", false, false, 0, 0, 0, true},
        {"not an object", 200, "[1,2]", false, false, 0, 0, 0, true},
        {"not JSON", 200, "maintenance", false, false, 0, 0, 0, true},
        {"no user_info", 200, R"({"ec":0,"da":{}})", false, false, 0, 0, 0, true},
        {"HTTP error", 500, info, false, false, 0, 0, 0, true},
        {"no answer", 200, "", true, false, 0, 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // 100, 200 and 9 occur in no answer above, so an unwanted write to any of these three
        // shows.
        UserVO::setGold(100);
        UserVO::setKGold(200);
        UserVO::setDLogin(9);
        UserVO::setDreceive(true);
        http->reset();
        // The mail list asked for beside it finds no mail.
        http->answerPrefix("http://", 200, R"({"ec":0,"da":[]})");
        eng::FakeHttpTransport::Answer a;
        a.status = r.status;
        a.body = r.body;
        a.fail = r.fail;
        http->scriptPrefix(std::string("http://") + kAccountHost, a);
        connection.connected = true;
        events.clear();

        layer->showBetList();
        // Opening the list may stop a cover by itself. Counting those stops first means that one
        // more must come after this point, with the answers.
        const auto stops = std::count(events.begin(), events.end(), "cover:stop");
        ASSERT_TRUE(delivered());
        frame();
        bool asked = false;
        for (const auto& req : http->requests())
            asked = asked || (req.url.find(kAccountHost) != std::string::npos &&
                              req.url.find("method=get_info") != std::string::npos);
        // Without this check a lobby that never asked would pass every row that expects no change.
        EXPECT_TRUE(asked);
        EXPECT_EQ(UserVO::getGold(), r.taken ? r.gold : 100);
        EXPECT_EQ(UserVO::getKGold(), r.taken ? r.kgold : 200);
        EXPECT_EQ(UserVO::getDLogin(), r.taken ? r.dlogin : 9);
        EXPECT_EQ(UserVO::getDreceive(), r.taken ? r.dreceive : true);
        // The answer stops the cover whatever it holds, and says nothing.
        EXPECT_GE(std::count(events.begin(), events.end(), "cover:stop"), stops + 1);
        // rfind() from position 0 can match only at the start of the text, so a result of 0 means
        // that the event begins with "dialog:".
        for (const std::string& e : events) EXPECT_NE(e.rfind("dialog:", 0), 0u) << e;
        EXPECT_EQ(openDialog(), nullptr);
    }
}

}  // namespace

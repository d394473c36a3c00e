/*
 * Presses one header button per row and compares everything that follows with the row's list. The
 * test sets configuration, connection and gold first, then builds the bar, attaches a recorder as
 * both of its delegates and calls the button's handler directly. After one more frame, outcome()
 * gathers dialogs, screens, toast, social login and delegate calls into one list of strings. An
 * effect that a row does not name therefore fails the test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServer.h"
#include "LobbyFixture.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "lobby/HeaderLayout.h"
#include "lobby/HeaderLayoutDelegate.h"
#include "lobby/LoginDialogDelegate.h"
#include "lobby/LoginLogic.h"
#include "support/FrameWait.h"
#include "ui/DialogManager.h"
#include "ui/DialogUtil.h"

namespace lobbytest {
namespace {

// What the lobby hears from the bar.
struct LobbyRecorder : HeaderLayoutDelegate, LoginDialogDelegate {
    // Both delegate interfaces write to one list, so calls made through either of them keep the
    // order in which they came.
    void onQuit() override { heard.push_back("quit"); }
    void onLogout() override { heard.push_back("logout"); }
    void onLoginSuccess() override { heard.push_back("login"); }
    void onTokenLoginFailed() override { heard.push_back("tokenFailed"); }
    void onNetworkProblem() override { heard.push_back("network"); }
    void onRegisterClicked() override { heard.push_back("registerClicked"); }
    std::vector<std::string> heard;
};

enum class Press { TopUp, Exchange, Social, Register, BackKey };

// The members after press have defaults for the plain case: not connected, no gold, no cover. An
// empty outcome means that the press must do nothing visible.
struct ServiceRow {
    const char* name;
    const char* config;  // remote-configuration members
    Press press;
    bool connected = false;  // a game server connection is open
    int64_t gold = 0;
    bool cover = false;  // the waiting cover blocks touches
    std::vector<std::string> outcome;
};

class HeaderServicesTest : public LobbyTest, public ::testing::WithParamInterface<ServiceRow> {
protected:
    // The client disconnects before its server stops. Dialogs are cleared because the manager is
    // shared and would carry them into the next row's outcome.
    void TearDown() override {
        SocketEV::getInstance()->disconnect();
        server.stop();
        DialogManager::getIns()->clearAllDialog();
        LobbyTest::TearDown();
    }

    void connectToServer() {
        ASSERT_TRUE(server.start());
        SocketEV* socket = SocketEV::getInstance();
        socket->setListener(new SocketListener(), nullptr);
        socket->connect("127.0.0.1", server.port());
        // Opening the connection takes several steps, so the test runs them until the socket
        // reports it. Here isConnecting() returning true is what counts as connected.
        ASSERT_TRUE(testsupport::stepUntil([&] { return socket->isConnecting(); }));
        // Connecting may leave a waiting cover or a dialog behind. Both are removed so that the
        // outcome holds only what the press caused.
        WaitingScreen::stopWaitingScreen();
        DialogManager::getIns()->clearAllDialog();
    }

    // Every decision the bar can take that shows: dialogs, screens on the running scene (with
    // their z), the toast, the social login asked of the host, and what the lobby heard.
    std::vector<std::string> outcome(HeaderLayout* bar, const LobbyRecorder& lobby) const {
        // The list is ordered by kind, not by time: dialogs, screens, toast, social login, then
        // delegate calls. A row must follow this order, as Register does with its screen before
        // "registerClicked".
        std::vector<std::string> out;
        for (DialogUtil* d : DialogManager::getIns()->getDialogs()) out.push_back("dialog:" + d->getText());
        for (eng::Node* child : scene->getChildren()) {
            const std::string type = child->typeName();
            // Only these four types count as screens, so the bar itself and the scene's other
            // children stay out of the list. A new screen has to be added here before a row can
            // expect it.
            if (type == "VendorPayment" || type == "PaymentPopupView" || type == "GiftCard" ||
                type == "RegisterDialog")
                out.push_back("screen:" + type + "@" + std::to_string(child->getZOrder()));
        }
        const std::string toast = ConfigLoader::getInstance()->CFS("c_m122");
        if (shown(toast) > 0) out.push_back("tip:" + toast);
        if (bar->getLoginLogic()->isSocialLoginPending()) out.push_back("social");
        for (const std::string& h : lobby.heard) out.push_back(h);
        return out;
    }

    // Answers nothing: the lobby's would refuse the login of the hello's answer and close the
    // connection, on a loaded machine before the bar looks at it.
    devserver::DevServer server{devserver::Scenario()};
};

TEST_P(HeaderServicesTest, ButtonDecidesByTheSwitches) {
    const ServiceRow& row = GetParam();
    // The message texts must be loaded first, since both the toast check and the expected dialogs
    // look them up by key.
    ASSERT_TRUE(ConfigLoader::getInstance()->loadLookupData());
    useConfig(row.config);
    if (row.connected) {
        // A failed ASSERT inside the helper only leaves the helper. This wrapper ends the test
        // too, so no row goes on without its connection.
        ASSERT_NO_FATAL_FAILURE(connectToServer());
    }
    UserVO::setGold(row.gold);
    HeaderLayout* bar = HeaderLayout::create();
    bar->setPosition(640, 720);
    scene->addChild(bar, 2);
    LobbyRecorder lobby;
    bar->setDelegate(&lobby);
    bar->setDelegateLoginDialog(&lobby);
    bar->showLogin();
    // The cover starts after the connection step, which would have stopped it again, and before
    // the press it has to block.
    if (row.cover) WaitingScreen::startWaitingScreen(WaitingScreen::kPortalTimeOut);
    frame();

    switch (row.press) {
        case Press::TopUp:
            bar->onShop(nullptr);
            break;
        case Press::Exchange:
            bar->onChangeCard(nullptr);
            break;
        case Press::Social:
            bar->onFaceboolBtnClicked(nullptr);
            break;
        case Press::Register:
            bar->onRegisterBtnClicked(nullptr);
            break;
        case Press::BackKey:
            bar->keyBackClicked();
            break;
    }
    frame();
    std::vector<std::string> expected;
    for (const std::string& e : row.outcome) {
        // "dialog:key" and "tip:key" name message keys; the bar shows their texts.
        const size_t colon = e.find(':');
        // An entry without a colon, such as "quit", gives npos, so the whole entry becomes the
        // kind and is copied unchanged.
        const std::string kind = e.substr(0, colon);
        // A space marks text that is already complete. "dialog:x_m42" is replaced by the message
        // for x_m42, while the sentence with 1.000.000 in it is compared as written.
        if ((kind == "dialog" || kind == "tip") && e.find(' ') == std::string::npos)
            expected.push_back(kind + ":" + ConfigLoader::getInstance()->CFS(e.substr(colon + 1)));
        else
            expected.push_back(e);
    }
    EXPECT_EQ(outcome(bar, lobby), expected);
    // The recorder is a local that ends with this function, while the bar stays in the scene until
    // later, so both pointers must be taken back first.
    bar->setDelegate(nullptr);
    bar->setDelegateLoginDialog(nullptr);
}

// Several rows differ in one value to pin down a single decision. The first three show that the
// dialog needs both pay_new at 1 and an open connection; without either, VendorPayment opens. For
// the exchange, 999999 gold is refused and 1000000 accepted at a limit of 1000000, and a limit of
// 0 lets even a player with no gold through.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeaderServicesTest,
    ::testing::Values(
        ServiceRow{"TopUpAtATableInTheNewPaymentMode",
                   R"("p":1,"pay_new":1)",
                   Press::TopUp,
                   true,
                   0,
                   false,
                   {"dialog:x_m42"}},
        ServiceRow{"TopUpInTheNewPaymentModeWithoutATable",
                   R"("p":1,"pay_new":1)",
                   Press::TopUp,
                   false,
                   0,
                   false,
                   {"screen:VendorPayment@100"}},
        ServiceRow{"TopUpAtATableInTheOldMode",
                   R"("p":1,"pay_new":0)",
                   Press::TopUp,
                   true,
                   0,
                   false,
                   {"screen:VendorPayment@100"}},
        ServiceRow{"TopUpWithInAppPurchaseOff",
                   R"("p":0,"dis_iap":1)",
                   Press::TopUp,
                   false,
                   0,
                   false,
                   {"tip:c_m122"}},
        ServiceRow{"TopUpByInAppPurchase",
                   R"("p":0,"dis_iap":0)",
                   Press::TopUp,
                   false,
                   0,
                   false,
                   {"screen:PaymentPopupView@100"}},
        ServiceRow{"ExchangeBelowTheLimit",
                   R"("off_dt":1,"dt_limit":1000000)",
                   Press::Exchange,
                   false,
                   999999,
                   false,
                   {"dialog:Bạn cần có ít nhất 1.000.000 vàng để đổi thưởng."}},
        ServiceRow{"ExchangeAtTheLimit",
                   R"("off_dt":1,"dt_limit":1000000)",
                   Press::Exchange,
                   false,
                   1000000,
                   false,
                   {"screen:GiftCard@100"}},
        ServiceRow{"ExchangeWithoutALimit",
                   R"("off_dt":1,"dt_limit":0)",
                   Press::Exchange,
                   false,
                   0,
                   false,
                   {"screen:GiftCard@100"}},
        ServiceRow{
            "SocialLoginOff", R"("enable_loginfb":0)", Press::Social, false, 0, false, {"dialog:c_m127"}},
        ServiceRow{"SocialLoginOn", R"("enable_loginfb":1)", Press::Social, false, 0, false, {"social"}},
        ServiceRow{
            "Register", "", Press::Register, false, 0, false, {"screen:RegisterDialog@1", "registerClicked"}},
        ServiceRow{"BackKey", "", Press::BackKey, false, 0, false, {"quit"}},
        ServiceRow{"BackKeyUnderTheWaitingCover", "", Press::BackKey, false, 0, true, {}}),
    [](const ::testing::TestParamInfo<ServiceRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lobbytest

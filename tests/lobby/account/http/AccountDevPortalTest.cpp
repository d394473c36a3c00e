/*
 * Runs the account screens against a live dev portal and, in the last test, a dev game server, so
 * that both ends of a request can be compared. The fixture starts the portal, points the account
 * and payment hosts at it and logs "lan" in; the tests then work the popups and check the portal's
 * accounts beside the client's UserVO. With a socket up, transfers and safe box moves may take
 * that road instead, and the last test shows which one is used and with what bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "DevServer.h"
#include "PortalServices.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "com/security/network/SocketTestSupport.h"
#include "lobby/ChangePasswordLayout.h"
#include "lobby/ChuyenXuPopup.h"
#include "lobby/KetSatView.h"
#include "lobby/LoginLogic.h"
#include "support/LoopbackHttp.h"
#include "support/SceneChecks.h"
#include "tests/lobby/account/AccountFixture.h"
#include "tests/lobby/login/LoginFixture.h"
#include "ui/LabelUtil.h"

namespace accounttest {
namespace {

// The account screens against the dev portal over real loopback HTTP, logged in as "lan".
class AccountDevPortalTest : public AccountTest {
public:
    // The services are installed before the portal starts, and the hosts are redirected only once
    // it runs, since host() is asked for then. The accounts must exist before the login.
    void SetUp() override {
        AccountTest::SetUp();
        testsupport::useRealHttp();
        services.install(portal);
        ASSERT_TRUE(portal.start());
        savedAccountHost = ApiAuthen::domain;
        savedPaymentHost = PaymentVO::domain;
        ApiAuthen::domain = portal.host();
        PaymentVO::domain = portal.host();
        lan = services.addAccount("lan", "old_1", 250000, 700);
        other = services.addAccount("binh", "pw", 1000, 0);
        login("lan", "old_1");
    }
    // The socket and the HTTP client go before the portal they may still be talking to. The two
    // hosts are static and would otherwise carry this portal's address into later tests.
    void TearDown() override {
        SocketEV::destroyInstance();
        eng::HttpClient::destroyInstance();
        portal.stop();
        ApiAuthen::domain = savedAccountHost;
        PaymentVO::domain = savedPaymentHost;
        AccountTest::TearDown();
    }
    // Stands in for the inherited deliverAll() within this class, because real HTTP needs time to
    // answer. It is static so that login() can pass it on as a plain function.
    static bool deliverAll() { return testsupport::deliverAll(std::chrono::seconds(3), portaltest::kFrame); }

    // A password login through LoginLogic; true when the portal let the player in.
    bool login(const std::string& user, const std::string& password) {
        return logintest::passwordLogin(user, password, deliverAll);
    }

    devportal::DevPortal portal;
    devportal::PortalServices services;
    std::string savedAccountHost, savedPaymentHost;
    // Account ids from the portal: the receiver number of a transfer and the key for
    // services.account().
    int lan = 0, other = 0;
};

TEST_F(AccountDevPortalTest, APasswordChangeStoresTheNewTokenAndTheNewPasswordLogsIn) {
    const std::string before = UserVO::getToken();
    ASSERT_FALSE(before.empty());
    eng::RefPtr<ChangePasswordLayout> popup = ChangePasswordLayout::create();
    scene->addChild(popup.get(), 1000);
    type(popup->getCurrentBox(), "old_1");
    type(popup->getNewBox(), "neu_2 ");
    type(popup->getConfirmBox(), "neu_2");
    popup->onChangePassClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), testsupport::messageText("t_m49"));
    EXPECT_EQ(popup->getParent(), nullptr);
    const std::string after = UserVO::getToken();
    EXPECT_NE(after, before);
    // Client and portal must agree on the new token, and the blank typed after "neu_2" must not
    // reach the stored password.
    EXPECT_EQ(after, services.account(lan).token);
    EXPECT_EQ(services.account(lan).password, "neu_2");

    // The stored token is the session from now on.
    logintest::Recorder recorder;
    // Only the stored token is used here, so success for the same id shows that the portal accepts
    // the token the change brought.
    eng::RefPtr<LoginLogic> logic = LoginLogic::create();
    logic->setDelegate(&recorder);
    logic->tokenLogin();
    ASSERT_TRUE(deliverAll());
    logic->setDelegate(nullptr);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"onLoginSuccess:" + std::to_string(lan), "clearData"}));
    EXPECT_FALSE(login("lan", "old_1"));
    EXPECT_TRUE(login("lan", "neu_2"));
    EXPECT_EQ(services.badSignatures(), 0);
}

TEST_F(AccountDevPortalTest, TransferAndSafeBoxOnThePortalRoad) {
    eng::RefPtr<ChuyenXuPopup> transfer = ChuyenXuPopup::create();
    scene->addChild(transfer.get(), 1);
    transfer->getReceiverBox()->setText(std::to_string(other));
    transfer->getAmountBox()->setText("1200x");
    transfer->onChuyenXuBtnClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    // "1200x" is read as 1200, and both accounts and the client's own balance move by exactly
    // that.
    EXPECT_EQ(services.account(lan).gold, 250000 - 1200);
    EXPECT_EQ(services.account(other).gold, 1000 + 1200);
    EXPECT_EQ(UserVO::getGold(), 250000 - 1200);

    // Lowers the minimum to 1000 so that the withdrawal of the whole safe, 20700, is allowed
    // further down.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(R"({"gk_trans_min":1000})"));
    // Set again after the config has been applied, so the safe box talks to the dev portal
    // whatever the config did to the payment host.
    PaymentVO::domain = portal.host();
    eng::RefPtr<KetSatView> safe = KetSatView::create(nullptr);
    scene->addChild(safe.get(), 1);
    safe->onPaymentPackage(safe->getPresetButton(1));  // 20K
    safe->onClickGui(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(services.account(lan).gold, 250000 - 1200 - 20000);
    EXPECT_EQ(services.account(lan).safe, 700 + 20000);
    EXPECT_EQ(UserVO::getKGold(), 20700);
    EXPECT_EQ(safe->getSafeLabel()->getString(), "20.700");

    // Takes out the whole 20700. The wallet goes from 228800 to 249500, which is the starting sum
    // less the transfer plus the 700 first in the safe.
    safe->onClickRutGold(nullptr);
    safe->onClickToanbo(nullptr);
    safe->onClickRut(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(services.account(lan).safe, 0);
    EXPECT_EQ(UserVO::getGold(), 250000 - 1200 + 700);
    EXPECT_EQ(profileReloads, 2 + 1);  // the transfer's answer and the two moves
}

// Connected to a game server: the transfer takes the socket only with a per-game listener, the
// safe box whenever the socket is up; the safe box follows the dispatcher's answer as an observer.
TEST_F(AccountDevPortalTest, SocketRoadSendsTheExactBytes) {
    devserver::DevServer server{devserver::Scenario()};
    ASSERT_TRUE(server.start());
    SocketEV* socket = SocketEV::getInstance();
    nettest::EventLog events;
    // The same steps run twice. Only the second listener differs, so a change of road for the
    // transfer can come from nothing else.
    for (bool gameListener : {false, true}) {
        SCOPED_TRACE(gameListener ? "per-game listener" : "lobby only");
        socket->actionDisconnect();
        frames(2);
        socket->setListener(new SocketListener(),
                            gameListener ? new nettest::RecordingListener(events, "game") : nullptr);
        socket->connect("127.0.0.1", server.port());
        // Nothing is sent before isConnecting() reads true; the test takes that as the sign that
        // the socket can be used.
        ASSERT_TRUE(testsupport::stepUntil([&] { return socket->isConnecting(); }));
        WaitingScreen::stopWaitingScreen();
        // Server and portal go on counting through both passes, so the checks compare with the
        // counts taken here.
        const size_t transfers = server.countReceived(8901);
        const size_t portalTransfersBefore = portal.requests().size();

        eng::RefPtr<ChuyenXuPopup> transfer = ChuyenXuPopup::create();
        scene->addChild(transfer.get(), 1);
        transfer->getReceiverBox()->setText("12a3");
        transfer->getAmountBox()->setText("500");
        transfer->onChuyenXuBtnClicked(nullptr);
        if (gameListener) {
            ASSERT_TRUE(server.waitForCommand(8901, transfers + 1));
            // Two big-endian ints, receiver then amount: "12a3" gives 12, and 500 is 0x01F4.
            EXPECT_EQ(server.received().back().payload,
                      (std::vector<char>{0, 0, 0, 12, 0, 0, 1, static_cast<char>(0xF4)}));
            EXPECT_EQ(portal.requests().size(), portalTransfersBefore);
        } else {
            // With no per-game listener the transfer goes over HTTP although the socket is
            // connected, and the server's count of 8901 stays put.
            ASSERT_TRUE(deliverAll());
            EXPECT_EQ(server.countReceived(8901), transfers);
            ASSERT_GT(portal.requests().size(), portalTransfersBefore);
            EXPECT_NE(portal.requests().back().query.find("tranfer_gold"), std::string::npos);
        }
        WaitingScreen::stopWaitingScreen();
        DialogManager::getIns()->clearAllDialog();

        eng::RefPtr<KetSatView> safe = KetSatView::create(nullptr);
        scene->addChild(safe.get(), 1);
        auto* dispatcher = dynamic_cast<SocketListener*>(socket->getListener());
        ASSERT_NE(dispatcher, nullptr);
        // The view has put itself on the dispatcher's list; the test never registers it.
        const auto observers = dispatcher->getObservers();
        EXPECT_NE(std::find(observers.begin(), observers.end(), safe.get()), observers.end());
        const size_t moves = server.countReceived(8902);
        safe->onPaymentPackage(safe->getPresetButton(0));
        safe->onClickGui(nullptr);
        ASSERT_TRUE(server.waitForCommand(8902, moves + 1));
        // Again two big-endian ints: 10000 is 0x2710, followed by a 1 for this deposit.
        EXPECT_EQ(server.received().back().payload, (std::vector<char>{0, 0, 0x27, 0x10, 0, 0, 0, 1}));
        // The last two longs end up in the gold and safe labels. They fit no sum of the local
        // balances, so the labels can only have taken them from this answer.
        ASSERT_TRUE(server.run("send 8902 err 0 int 0 string 'moved' int 10000 long 90000 long 30000"));
        ASSERT_TRUE(testsupport::stepUntil([&] { return safe->getSafeLabel()->getString() == "30.000"; }));
        EXPECT_EQ(safe->getGoldLabel()->getString(), "90.000");
        EXPECT_TRUE(testsupport::stepUntil([] { return openDialog() == "moved"; })) << openDialog();
        // Gone, it is no observer any more.
        const SocketEventListenter* was = safe.get();
        // Both references are dropped here, the scene's and the test's. The old address is kept
        // only to be compared with the list, as the object may be gone.
        safe->removeFromParent();
        safe.reset();
        const auto left = dispatcher->getObservers();
        EXPECT_EQ(std::find(left.begin(), left.end(), was), left.end());
    }
    // The server and the event log are locals of this test, so the connection is closed and given
    // two frames before they go out of scope.
    socket->actionDisconnect();
    frames(2);
}

}  // namespace
}  // namespace accounttest

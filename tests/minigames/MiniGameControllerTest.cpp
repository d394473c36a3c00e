/*
 * Calls MiniGameController directly, without a dispatcher in front, and checks where its calls end
 * up: in the open window, in the registered delegates or in the disconnect dialog. A view is found
 * by its game id for as long as it lives, so the tests steer the controller through the views'
 * reference counts. What the views and services are told lands in the shared `events` list.
 */
#include "MiniGameSupport.h"
#include "minigames/IConnectMiniGameServerDelegate.h"
#include "minigames/taixiu/TX_ChatHistory.h"

namespace disptest {
namespace {

// Needs more than 32 bits, so a total narrowed on its way to the window would show.
constexpr int64_t kBig = 5000000000LL;

class MiniGameControllerTest : public DispatcherFixture {
protected:
    void SetUp() override {
        DispatcherFixture::SetUp();
        // The reset frees the instance of the test before.
        mini = MiniGameController::getInstance();
    }
    MiniGameController* mini = nullptr;
};

TEST_F(MiniGameControllerTest, RoutersReachTheOpenWindowInItsOrder) {
    eng::RefPtr<RecordingTaiXiuView> tx(new RecordingTaiXiuView(events));
    tx->release();  // the handle holds the one reference
    EXPECT_EQ(mini->getView("TaiXiu"), tx.get());
    // The caller gives the seconds first, but the window reports the phase first: (30, 1) arrives
    // as 1:30.
    mini->TX_setTurn(30, 1);
    st_TX_GameInfo info;
    info.gameNumber = 12;
    mini->TX_updateView(info, {1, 2, 3}, true, 2);
    mini->TX_canKeo(kBig, 7, {1, 2});
    // The "%s" must come out unchanged: the text is shown as it is, not used as a format string.
    mini->TX_betFail("Hết giờ %s");
    mini->TX_reloadHistory();
    EXPECT_EQ(events, (Events{"tx:setTurn:1:30:0 result:-1", "tx:updateView:12:3:1:12:2 stored:-1",
                              "tx:canKeo:5000000000:7", "tip:Hết giờ %s", "tx:reloadHistory:0"}));
    // A Tai Xiu window is no Mini Poker window: that data is dropped.
    events.clear();
    mini->MP_receiveRollFailed(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(MiniGameControllerTest, AfterTheWindowGoesItsEntryHoldsNullAndDataIsDropped) {
    {
        eng::RefPtr<RecordingTaiXiuView> tx(new RecordingTaiXiuView(events));
        // The handle now holds the last reference, so the end of this block destroys the view.
        tx->release();
    }
    EXPECT_EQ(mini->getView("TaiXiu"), nullptr);
    mini->TX_setTurn(30, 1);
    mini->TX_betFail("x");
    mini->MP_updateJackpot({1});
    EXPECT_TRUE(events.empty());
}

TEST_F(MiniGameControllerTest, GameInfoRequestOnlyForTaiXiuButTheIdIsKept) {
    mini->sendReqGameInfo("Minipoker");
    EXPECT_EQ(mini->getGameId(), "Minipoker");
    // Has to come before the TaiXiu request, whose log line would make this check fail.
    EXPECT_FALSE(logContains("command 8502"));
    mini->sendReqGameInfo("TaiXiu");
    EXPECT_EQ(mini->getGameId(), "TaiXiu");
    EXPECT_TRUE(logContains("command 8502"));  // not connected: dropped with its log line
}

class CountingDelegate : public IConnectMiniGameServerDelegate {
public:
    // The count lives outside the object, so it can still be read after the delegate is destroyed.
    explicit CountingDelegate(int& told) : m_told(told) {}
    void connectToMiniGameServer(std::string) override { ++m_told; }

private:
    int& m_told;
};

TEST_F(MiniGameControllerTest, DelegateRegisteredTwiceIsToldTwiceAndRemovedTwice) {
    services.servers["TaiXiu"] = {"127.0.0.1", "9"};
    int firstTold = 0;
    int secondTold = 0;
    {
        CountingDelegate first(firstTold);
        // Construction has already registered the delegate, as `second` shows by being told once
        // without this call. This adds a second entry, hence the count of 2.
        mini->addDelegate(&first);
        mini->connectToServer("TaiXiu");
        EXPECT_EQ(firstTold, 2);
    }
    CountingDelegate second(secondTold);
    mini->connectToServer("TaiXiu");
    // Still 2: the destructor took out both entries, or the second connect would have called a
    // dead object.
    EXPECT_EQ(firstTold, 2);
    EXPECT_EQ(secondTold, 1);
    EXPECT_EQ(SocketEV::getInstance()->getGameId(), "TaiXiu");
    EXPECT_NE(SocketListener::getCurrent(), nullptr);
    SocketEV::getInstance()->disconnect();
}

TEST_F(MiniGameControllerTest, LossClosesTheWindowsAndShowsTheDialogUnlessQuitting) {
    stackScenes(1);
    auto* scene = eng::Director::getInstance()->getRunningScene();
    auto* tx = new RecordingTaiXiuView(events);
    auto* mp = new RecordingMiniPokerView(events);
    scene->addChild(tx);
    scene->addChild(mp);
    // The scene now holds the only references, so taking the views out of it destroys them and
    // their lookups return null. Neither pointer may be used after onDisconnect.
    tx->release();
    mp->release();
    mini->onDisconnect();
    EXPECT_EQ(events, (Events{"cover:stop", "dialog:[c_m1015]"}));
    EXPECT_EQ(mini->getView("TaiXiu"), nullptr);
    EXPECT_EQ(mini->getView("Minipoker"), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    events.clear();
    // With the quit flag set, a loss still takes the cover down but shows no dialog.
    MiniGameController::isQuitGame = true;
    mini->onDisconnect();
    EXPECT_EQ(events, (Events{"cover:stop"}));
}

}  // namespace
}  // namespace disptest

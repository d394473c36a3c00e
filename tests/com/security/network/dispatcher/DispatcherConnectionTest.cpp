/*
 * Calls the dispatcher's connection and packet callbacks directly, with no socket, and checks what
 * reaches the screens. Recording observers and the recording screen port append to one shared
 * `events` vector, so a single comparison checks both the calls and their order. The leave reason,
 * the remembered game key, the keep-alive detector and the table pointers are static or singleton
 * state, so tests that loop over rows set the values they depend on again before each callback.
 */
#include <memory>

#include "DispatcherSupport.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/daudit/SocketListenerDauDit.h"
#include "games/lieng/SocketListenerLieng.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/sam/SocketListenerSAM.h"
#include "games/table/BaseController.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"

namespace disptest {
namespace {

// Stands in for an open game table and counts its own destruction, so a test can tell a controller
// that was deleted from one whose pointer was merely cleared.
class CountedController : public BaseController {
public:
    explicit CountedController(int& freed) : m_freed(freed) {}
    ~CountedController() override { ++m_freed; }

private:
    // Held by reference, so the test's counter has to outlive the controller.
    int& m_freed;
};

class DispatcherConnectionTest : public DispatcherFixture {
protected:
    void SetUp() override {
        DispatcherFixture::SetUp();
        dispatcher.addListener(&lobby);
    }

    SocketListener dispatcher;
    // Declared after `dispatcher`, so it is destroyed first and can still take itself off the
    // dispatcher's list.
    RecordingObserver lobby{events, "lobby"};
};

TEST_F(DispatcherConnectionTest, FailedConnectShowsTheDialogOnceAndSetsReason20) {
    dispatcher.onFinishConnect(false);
    // The comparison is exact, so it also proves that the registered lobby hears nothing about a
    // failed connect.
    EXPECT_EQ(events, (Events{"cover:stop", "dialog:[c_m1015]"}));
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonClientClosed);
    // The next attempt is not held up: the manager still takes a connect.
    EXPECT_FALSE(SocketEV::getInstance()->isConnecting());
}

TEST_F(DispatcherConnectionTest, ConnectStartsTheKeepAliveAndTellsTheObservers) {
    dispatcher.onFinishConnect(true);
    EXPECT_TRUE(DisconnectDetector::getInstance()->isRunning());
    EXPECT_FLOAT_EQ(DisconnectDetector::getInstance()->getTimeout(), 40.0f);
    EXPECT_EQ(events, (Events{"lobby:onConnected"}));
}

TEST_F(DispatcherConnectionTest, LossAtASamTableFreesItRemembersTheGameAndPopsToTheLobby) {
    // Three scenes, so that popping one (depth 2) differs from popping to the root (depth 1),
    // which single-game mode does.
    stackScenes(3);
    int freed = 0;
    // The test never deletes this controller: `onDisconnected` has to free it and null the static
    // pointer.
    SocketListenerSAM::gameController = new CountedController(freed);
    // Started by hand because this test skips `onFinishConnect`; otherwise the later check that it
    // stopped would prove nothing.
    DisconnectDetector::getInstance()->start();
    dispatcher.onDisconnected(3);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(SocketListenerSAM::gameController, nullptr);
    EXPECT_EQ(SocketEV::getInstance()->lastGameKey, "Samloc");
    EXPECT_EQ(events, (Events{"lobby:onDisconnected:3"}));
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDepth(), 2);
    EXPECT_FALSE(DisconnectDetector::getInstance()->isRunning());
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kReasonLost);
    // The observers of a lost connection are dropped.
    EXPECT_TRUE(dispatcher.getObservers().empty());
}

// Rows of {game key of the connection, table open, key remembered}.
TEST_F(DispatcherConnectionTest, RejoinKeyNamesTheGameOfTheLostTable) {
    struct Case {
        std::string socketGame;
        // Points at the static table pointer itself, so a row can plant a controller there; null
        // stands for a connection with no table open.
        BaseController** table;
        std::string key;
    };
    // TienLenDL and TienLenTT share one table pointer, so the remembered key has to come from the
    // connection's game id. The last row has a game id but no table and must remember nothing.
    const std::vector<Case> cases = {
        {"TienLenDL", &SocketListenerTLMN::gameController, "TienLenDL"},
        {"TienLenTT", &SocketListenerTLMN::gameController, "TienLenTT"},
        {"BaCay", &SocketListenerBaCay::gameController, "BaCay"},
        {"Poker", &SocketListenerPoker::gameController, "Poker"},
        {"Binh", &SocketListenerMB::gameController, "Binh"},
        {"Samloc", &SocketListenerSAM::gameController, "Samloc"},
        {"DauDit", &SocketListenerDauDit::gameController, "DauDit"},
        {"XocXoc", &SocketListenerXocDiaNew::gameController, "XocXoc"},
        {"Lieng", &SocketListenerLieng::gameController, "Lieng"},
        {"BauCua", &SocketListenerBauCua::gameController, "BauCua"},
        {"BaCayNguHanh", &SocketListenerBaCayNguHanh::gameController, "BaCayNguHanh"},
        {"Poker", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.socketGame);
        SocketListener d;
        SocketEV::getInstance()->setGameId(c.socketGame);
        d.onFinishConnect(true);
        int freed = 0;
        if (c.table) *c.table = new CountedController(freed);
        // A leftover value shows that a loss without a table clears the key to "" and does not
        // just leave it alone.
        SocketEV::getInstance()->lastGameKey = "stale";
        d.onDisconnected(3);
        EXPECT_EQ(SocketEV::getInstance()->lastGameKey, c.key);
        EXPECT_EQ(freed, c.table ? 1 : 0);
    }
}

TEST_F(DispatcherConnectionTest, LeaveReasonOnALoss) {
    struct Case {
        int before;
        int after;
    };
    // In these rows a loss rewrites -2 to 3 and 20 to -2, while 14 and 3 stay as they were.
    for (const Case c : {Case{-2, 3}, Case{20, -2}, Case{14, 14}, Case{3, 3}}) {
        SCOPED_TRACE(c.before);
        RoomVO::outRoomReason = c.before;
        SocketListener d;
        d.onDisconnected(3);
        EXPECT_EQ(RoomVO::outRoomReason, c.after);
    }
}

// With the mode on, three scenes shrink to one and the lobby is dropped from the list without
// hearing of the loss.
TEST_F(DispatcherConnectionTest, SingleGameModePopsToTheRootAndTellsNoObserver) {
    services.singleGameMode = true;
    stackScenes(3);
    dispatcher.onDisconnected(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDepth(), 1);
    EXPECT_TRUE(dispatcher.getObservers().empty());
}

TEST_F(DispatcherConnectionTest, ObserversInRegistrationOrderTwiceWhenAddedTwice) {
    RecordingObserver header{events, "header"};
    dispatcher.addListener(&header);
    // The list is now lobby, header, lobby; duplicates are kept and each entry is called.
    dispatcher.addListener(&lobby);
    dispatcher.onReceived(std::make_unique<CPacket>(delivered(Body(8612).longv(5))).get());
    EXPECT_EQ(events, (Events{"lobby:onUpdateHuTotalMoney:5", "header:onUpdateHuTotalMoney:5",
                              "lobby:onUpdateHuTotalMoney:5"}));
    events.clear();
    // Leaves header, lobby, so the header is now told first.
    dispatcher.removeEventListener(&lobby);  // the first occurrence only
    deliver(dispatcher, Body(8612).longv(6));
    EXPECT_EQ(events, (Events{"header:onUpdateHuTotalMoney:6", "lobby:onUpdateHuTotalMoney:6"}));
}

TEST_F(DispatcherConnectionTest, ObserverRemovedOrFreedDuringANotificationIsNotCalled) {
    auto second = std::make_unique<RecordingObserver>(events, "second");
    RecordingObserver third{events, "third"};
    dispatcher.addListener(second.get());
    dispatcher.addListener(&third);
    // The lobby's handler closes the second screen (which leaves every dispatcher) and the third.
    lobby.onUpdate = [&] {
        // Destroys an observer that is still waiting its turn in the running notification; calling
        // its old pointer would touch freed memory.
        second.reset();
        dispatcher.removeEventListener(&third);
    };
    deliver(dispatcher, Body(1007).intv(0).byte(0).longv(9).longv(0).longv(0).intv(0).intv(0));
    EXPECT_EQ(events, (Events{"lobby:updatePlayerInfo:9", "chip:0:9:0"}));
    EXPECT_EQ(dispatcher.getObservers(), (std::vector<SocketEventListenter*>{&lobby}));
}

TEST_F(DispatcherConnectionTest, AnObserverThatGoesLeavesTheDispatcher) {
    {
        RecordingObserver gone{events, "gone"};
        dispatcher.addListener(&gone);
        // Added twice on purpose: destruction has to take out both entries, where
        // `removeEventListener` takes out one. A leftover entry would be a dangling pointer at the
        // next delivery.
        dispatcher.addListener(&gone);
    }
    deliver(dispatcher, Body(8612).longv(1));
    EXPECT_EQ(events, (Events{"lobby:onUpdateHuTotalMoney:1"}));
}

}  // namespace
}  // namespace disptest

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "com/security/model/BetConfigVO.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Slider.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/poker/PockerView.h"
#include "games/poker/PokerBetRuler.h"
#include "games/poker/PokerBuyChipPopup.h"
#include "games/poker/PokerCard.h"
#include "games/poker/PokerChipBet.h"
#include "games/poker/PokerControlAction.h"
#include "games/poker/PokerController.h"
#include "games/poker/PokerData.h"
#include "games/poker/PokerDeck.h"
#include "games/poker/PokerDescriptionWin.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/table/TableInfoView.h"
#include "lobby/BetListLayout.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

const char* const kToken = "dev-token";

int card(const std::string& rank, int suit) {
    static const char* const words[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int r = 0; r < 13; ++r)
        if (rank == words[r]) return r * 4 + suit;
    return -1;
}

// Logs in to the dev game server over loopback, picks a bet level from the lobby's list, buys in
// through the popup and plays a seeded hand with touches on the action bar.
class PokerSocketTest : public testsupport::TableSocketTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        Label::setDeterministicMetrics(true);
        toolkit_test::useDevAssets();
        testsupport::resetDirector();
        Director* director = Director::getInstance();
        director->runWithScene(Scene::create());
        lobbyScene = Scene::create();
        director->pushScene(lobbyScene.get());
        director->stepFrame(0);
        UserVO::setToken(kToken);

        devserver::Scenario scenario = devserver::Scenario::lobby();
        scenario.rules.erase(std::remove_if(scenario.rules.begin(), scenario.rules.end(),
                                            [](const devserver::Rule& r) { return r.command == 1015; }),
                             scenario.rules.end());
        // The third level asks for more than any player has.
        ASSERT_TRUE(scenario.add(
            "on 1015: send 1015 string '{\"ver\":1,\"bets\":[200,1000,5000],\"status\":[true,true,true],"
            "\"minbuy\":[2000,10000,900000000000000],\"maxbuy\":[100000,500000,900000000000000]}' string "
            "'{}'\n"));
        server = std::make_unique<devserver::DevServer>(scenario);
        devserver::TableOptions options;
        options.bets = {200, 1000, 5000};
        options.poker.seed = 3;
        options.poker.bots = 2;
        options.poker.botSeconds = 0;
        options.poker.autoStartSeconds = 2;
        options.poker.minBuy = 2000;
        options.poker.maxBuy = 100000;
        options.poker.secondsPerPot = 1;
        options.poker.resultSeconds = 2;
        options.poker.client = devserver::RoomPlayer{1001, "DevPlayer", "", 1000000, 3};
        // Me: A A; Bot1: 7 2; Bot2: K K; the board Q J 5 9 3.
        options.poker.stackedDeck = {card("A", 0), card("A", 1), card("7", 0), card("2", 1),
                                     card("K", 0), card("K", 1), card("Q", 2), card("J", 3),
                                     card("5", 2), card("9", 3), card("3", 0)};
        for (int id = 0; id < 52; ++id)
            if (std::find(options.poker.stackedDeck.begin(), options.poker.stackedDeck.end(), id) ==
                options.poker.stackedDeck.end())
                options.poker.stackedDeck.push_back(id);
        server->openTables(options);
        ASSERT_TRUE(server->start());
    }
    devserver::DevServer& devServer() override { return *server; }

    static void press(Node* button) {
        Director::getInstance()->tapNode(button);
        settle(0.1f);
    }

    void connect() { TableSocketTest::connect("Poker", new SocketListenerPoker()); }

    static PockerView* view() { return runningView<PockerView>(); }
    static PokerBuyChipPopup* popup() {
        auto found = findAllOfType<PokerBuyChipPopup>(Director::getInstance()->getRunningScene());
        return found.empty() ? nullptr : found.back();
    }
    bool shown(const std::string& event) const {
        return std::find(port.events.begin(), port.events.end(), event) != port.events.end();
    }
    static bool myTurn() {
        PockerView* v = view();
        return v && v->getActionBar()->getOwnRow()->isVisible();
    }
    static MenuItemSprite* button(int tag) { return view()->getActionBar()->getOwnButton(tag); }

    // From the bet list: a level above the gold is refused at once; the first level opens the
    // buy-in, whose confirmation joins the table.
    void joinFromTheBetList() {
        connect();
        ASSERT_TRUE(stepUntil([&] { return lobby.config; }));
        Node* lobbyLayer = Node::create();
        Node* panel = Node::create();
        lobbyScene->addChild(lobbyLayer);
        lobbyLayer->addChild(panel);
        list.reset(BetListLayout::create());
        panel->addChild(list.get());
        list->sendGetBetConfig();
        ASSERT_TRUE(stepUntil([] { return BetConfigVO::minbuy.size() == 3; }));
        list->onUpdateBet();
        settle(0.1f);

        list->onBetSelected(list->getBetMenu()->getChildByTag(2));
        EXPECT_TRUE(shown("dialog:[c_m1022]")) << ::testing::PrintToString(port.events);
        EXPECT_EQ(popup(), nullptr);

        list->onBetSelected(list->getBetMenu()->getChildByTag(0));
        PokerBuyChipPopup* buy = popup();
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getRange().bottom, 2000);
        EXPECT_EQ(buy->getRange().top, std::min<int64_t>(100000, UserVO::getGold()));
        buy->getSlider()->setValue(20000);
        EXPECT_TRUE(buy->isAutoBoxTicked());
        const size_t joins = server->countReceived(2103);
        buy->onConfirmBtnClicked(nullptr);
        ASSERT_TRUE(server->waitForCommand(2103, joins + 1));
        EXPECT_EQ(framesOf(2103).back(), (std::vector<uint8_t>{0, 0, 0, 0x4E, 0x20, 1}));
        ASSERT_TRUE(
            stepUntil([] { return view() != nullptr && view()->getCountDown()->getParent() != nullptr; }));
        EXPECT_EQ(SocketListenerPoker::controller()->numPlayerSit(), 3);
        EXPECT_EQ(PokerData::pokerGold, 20000);
    }

    // The hand starts; Me (chair 0, the dealer) acts first and calls the big blind.
    void startAndCall() {
        server->advanceTables(2);
        ASSERT_TRUE(stepUntil([] { return myTurn() && button(3)->isVisible(); }));
        settle(4.0f);
        EXPECT_TRUE(view()->getSeat(0)->getHoleCard(1)->getFace()->isVisible());
        const size_t actions = server->countReceived(3019);
        press(button(3));
        ASSERT_TRUE(server->waitForCommand(3019, actions + 1));
        EXPECT_EQ(framesOf(3019).back(), (std::vector<uint8_t>{0, 3, 0, 0, 0, 200}));
        // The bots call and check; the flop comes and Bot2 bets into Me.
        ASSERT_TRUE(stepUntil([] { return myTurn() && button(6)->isVisible(); }));
        // The flop is dealt onto the board on the table's clock, possibly after the turn shows.
        EXPECT_TRUE(stepUntil([] { return view()->getCommunityCard(2)->isVisible(); }));
    }

    // Raise to 600 with the slider; Bot1 folds, Bot2 calls; then check it down to the showdown.
    void raiseAndCheckDown() {
        const size_t actions = server->countReceived(3019);
        // The bots' frames may still be redrawing the action bar when the raise button first
        // shows: press again while it is our turn and the slider has not come up.
        PokerBetRuler* ruler = nullptr;
        for (int tries = 0; tries < 5 && !ruler; ++tries) {
            ASSERT_TRUE(stepUntil([] { return myTurn() && button(6)->isVisible(); }));
            press(button(6));
            ruler = view()->getActionBar()->getRuler();
        }
        ASSERT_NE(ruler, nullptr);
        EXPECT_EQ(ruler->getRange().bottom, 400);
        press(ruler->getButton(PokerBetRuler::PLUS));
        EXPECT_EQ(ruler->getValue(), 600);
        press(ruler->getButton(PokerBetRuler::CONFIRM));
        ASSERT_TRUE(server->waitForCommand(3019, actions + 1));
        EXPECT_EQ(framesOf(3019).back(), (std::vector<uint8_t>{0, 6, 0, 0, 0x02, 0x58}));
        ASSERT_TRUE(stepUntil([] { return view()->getChipBet(view()->getChairPos(1))->getState() == 1; }));
        for (int street = 0; street < 2; ++street) {
            ASSERT_TRUE(stepUntil([] { return myTurn() && button(2)->isVisible(); })) << street;
            const size_t checks = server->countReceived(3019);
            press(button(2));
            ASSERT_TRUE(server->waitForCommand(3019, checks + 1));
            EXPECT_EQ(framesOf(3019).back(), (std::vector<uint8_t>{0, 2, 0, 0, 0, 0}));
        }
    }

    std::unique_ptr<devserver::DevServer> server;
    testsupport::RecordingScreenPort port;
    RefPtr<Scene> lobbyScene;
    RefPtr<BetListLayout> list;
};

TEST_F(PokerSocketTest, PlaysAWholeHandFromTheBetListAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(joinFromTheBetList());

    // A buy at the table above what the table takes is refused with its message.
    ASSERT_TRUE(stepUntil([] { return view()->getGetMoneyButton()->isVisible(); }));
    view()->onGetMoneyClick(nullptr);
    ASSERT_NE(popup(), nullptr);
    popup()->getSlider()->setValue(100000);
    port.events.clear();
    popup()->onConfirmBtnClicked(nullptr);
    ASSERT_TRUE(stepUntil([&] { return shown("dialog:[c_m1022]"); }));
    EXPECT_EQ(view()->getSeat(0)->getChipPoker(), 20000);

    ASSERT_NO_FATAL_FAILURE(startAndCall());
    ASSERT_NO_FATAL_FAILURE(raiseAndCheckDown());

    // The showdown: aces take the pot of 1.800 from Bot2's kings.
    ASSERT_TRUE(stepUntil([] { return view()->getBanner()->isVisible(); }));
    settle(1.5f);
    EXPECT_EQ(SocketListenerPoker::controller()->getGameState(), PokerController::STATE_OVER);
    EXPECT_TRUE(view()->getSeat(0)->getSplitWin()->isVisible());
    EXPECT_EQ(view()->getSeat(0)->getChipPoker(), 20000 - 800 + 1800);
    EXPECT_EQ(PokerData::pokerGold, 21000);
    EXPECT_TRUE(view()->getSeatOfChair(2)->getEndCard(0)->isVisible());
    EXPECT_EQ(view()->getSeatOfChair(2)->getEndCard(0)->getId(), card("K", 0));

    // After the hand the quit button leaves at once.
    press(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(server->waitForCommand(3008));
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(SocketListenerPoker::gameController, nullptr);
    EXPECT_EQ(PokerData::pokerGold, 0);
}

TEST_F(PokerSocketTest, DropMidHandAndRejoinRestoresTheTable) {
    ASSERT_NO_FATAL_FAILURE(joinFromTheBetList());
    ASSERT_NO_FATAL_FAILURE(startAndCall());
    server->run("drop");
    ASSERT_TRUE(stepUntil([] { return view() == nullptr; }));
    EXPECT_EQ(SocketListenerPoker::gameController, nullptr);

    connect();
    ASSERT_TRUE(stepUntil([] { return view() != nullptr && myTurn(); }));
    EXPECT_EQ(SocketListenerPoker::controller()->getGameState(), PokerController::STATE_RESTORED);
    EXPECT_TRUE(server->waitForCommand(3107));
    EXPECT_EQ(view()->getSeat(0)->getHoleCard(0)->getId(), card("A", 0));
    EXPECT_EQ(view()->getCommunityCard(0)->getId(), card("Q", 2));
    // The restored flop turns face up on the table's clock; the frames may still be coming in.
    EXPECT_TRUE(stepUntil([] { return view()->getCommunityCard(2)->isFaceUp(); }));
    EXPECT_FALSE(view()->getCommunityCard(3)->isVisible());

    ASSERT_NO_FATAL_FAILURE(raiseAndCheckDown());
    ASSERT_TRUE(stepUntil([] { return view()->getBanner()->isVisible(); }));
    EXPECT_EQ(SocketListenerPoker::controller()->getGameState(), PokerController::STATE_OVER);
}

}  // namespace

/*
 * Plays Ba Cay through a real socket between the client and a dev server in the same process. The
 * server's tables move on when a test calls advanceTables, and the client then needs stepUntil or
 * settle to receive the packets and run its animations, so nearly every stage is an advance
 * followed by a wait. The order is fixed: open the room, log in and join, deal, bet, and then the
 * cards and results. Checks look at both ends, the frames the server received and the scene and
 * controller they led to.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Slider.h"
#include "games/bacay/BaCayBetRuler.h"
#include "games/bacay/BaCayCard.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayDeck.h"
#include "games/bacay/BaCayGameView.h"
#include "games/bacay/BaCayShowCardLayer.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/table/TableInfoView.h"
#include "games/table/st_PlayerFull.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// Reads eight bytes, high byte first, as the bet in a 3303 body is laid out. A body that ends
// early yields a number made of the bytes present, not an error.
int64_t longAt(const std::vector<uint8_t>& b, size_t at) {
    int64_t v = 0;
    for (size_t i = at; i < at + 8 && i < b.size(); ++i) v = (v << 8) | b[i];
    return v;
}

// Logs in to the dev game server over loopback, joins a Ba Cay table at the first bet level and
// plays a seeded hand against a bot banker with touches on the ruler, the chicken button, the
// side-bet buttons and the squeeze layer.
class BaCaySocketTest : public testsupport::TableSocketTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        openLobby({"quorbelingame0", "quorbelingame2", "quorbelingame3", "quorbelingame4"});
    }
    void open(devserver::BaCayRoomOptions room) {
        devserver::TableOptions options;
        options.game = "BaCay";
        options.bets = {1000, 5000};
        options.bacay = std::move(room);
        // The tables are set up before the server starts. A failed ASSERT here leaves this
        // function alone, which is why callers wrap it and the other helpers in
        // ASSERT_NO_FATAL_FAILURE.
        server.openTables(options);
        ASSERT_TRUE(server.start());
    }
    devserver::DevServer& devServer() override { return server; }

    // The client ends up in chair 0 with the three bots in chairs 1 to 3. The fixed seed keeps the
    // cards the same from run to run; the gold decides which bets and side bets the client can
    // afford.
    static devserver::BaCayRoomOptions options(int64_t gold) {
        devserver::BaCayRoomOptions o;
        o.seed = 7;
        o.bots = 3;
        o.bankerChair = 1;
        o.client.gold = gold;
        o.autoStartSeconds = 2;
        return o;
    }

    static void tap(const Node* node) {
        Director::getInstance()->tapNode(node);
        settle();
    }

    void connect() { TableSocketTest::connect("BaCay", new SocketListenerBaCay()); }

    // Looked up afresh on each call because the table comes and goes during a test; null while no
    // table is the running scene.
    static BaCayGameView* view() { return runningView<BaCayGameView>(); }
    static BaCayController* controller() { return SocketListenerBaCay::controller(); }

    using ClientPayload = std::vector<uint8_t>;

    void loginAndJoin() {
        connect();
        // The join is sent once the lobby has its configuration.
        ASSERT_TRUE(stepUntil([&] { return lobby.config; }));
        sendJoin();
        // The predicate runs before the table exists, so the null checks must stay in front of the
        // calls on view and controller. Waiting for chair 3 as well means the last bot is seated
        // before the test goes on.
        ASSERT_TRUE(stepUntil([] {
            return view() != nullptr && controller() && controller()->getRoomInfo().bankerChair != 159 &&
                   view()->getPlayerByChair(3) != nullptr;
        }));
    }

    // The hand dealt and the betting open on the client.
    void dealAndOpenBetting() {
        // The 2 matches autoStartSeconds in options(), so the hand starts by itself.
        server.advanceTables(2);
        ASSERT_TRUE(stepUntil([] { return view()->getBetRuler()->isVisible(); }));
        ASSERT_EQ(view()->getnCards(0).size(), 3u);
    }

    // A touch at the top of the ruler's track, then the confirm button.
    void betAtTheTopOfTheRuler() {
        BaCayBetRuler* ruler = view()->getBetRuler();
        Slider* slider = ruler->getSlider();
        // Half a step past the last allowed value: the slider holds the thumb there.
        const Vec2 top =
            slider->convertToWorldSpace(slider->locationForValue(slider->getMaximumAllowedValue() + 0.5));
        Director::getInstance()->tap(top);
        settle();
        ASSERT_EQ(ruler->selectedIndex(), static_cast<int>(ruler->getBets().size()) - 1);
        // Read before the confirm tap, because the ruler is hidden once the bet is placed.
        const int64_t chosen = ruler->selectedBet();
        tap(ruler->getConfirmButton());
        ASSERT_TRUE(server.waitForCommand(3303));
        EXPECT_EQ(longAt(framesOf(3303).back(), 0), chosen);
        // Sending 3303 is not enough: the bet counts as placed when the server's own 3303 comes
        // back.
        ASSERT_TRUE(stepUntil([] { return controller()->isOwnBetPlaced(); }));
        bet = chosen;
    }

    devserver::DevServer server;
    int64_t bet = 0;
};

TEST_F(BaCaySocketTest, PlaysAWholeHandAgainstAPlayerBanker) {
    // Little gold: the ruler is capped at gold / 3 and the side-bet panel is out of reach.
    ASSERT_NO_FATAL_FAILURE(open(options(5400)));
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    EXPECT_TRUE(view()->getPlayerByChair(1)->isDealerShown());
    ASSERT_NO_FATAL_FAILURE(dealAndOpenBetting());
    // The cap is 5400 / 3 = 1800. The next step above 1000 would pass it, so the cap itself closes
    // the list.
    EXPECT_EQ(view()->getBetRuler()->getBets(), (std::vector<int64_t>{1000, 1800}));
    // The bot next to the banker invites me before my bet: remembered, not shown yet.
    server.advanceTables(1);
    ASSERT_TRUE(stepUntil([] { return controller()->isInvitationPending(); }));
    ASSERT_NO_FATAL_FAILURE(betAtTheTopOfTheRuler());
    EXPECT_EQ(bet, 1800);
    EXPECT_EQ(view()->getPlayerByChair(0)->getBet(), 1800);
    EXPECT_EQ(controller()->getPlayer(0)->gold, 5400 - 1800);

    // Refused by the table's rules: 3 600 is short of the bet and the first side-bet level.
    const size_t before = server.received().size();
    tap(view()->getBetExtraToggle());
    EXPECT_FALSE(
        findByText(Director::getInstance()->getRunningScene(), ConfigLoader::getInstance()->CFS("t_m2"))
            .empty());
    EXPECT_EQ(view()->getBetExtraToggle()->getTag(), 1);
    // Gives a packet sent by mistake time to reach the server before the count is compared.
    settle(0.5f);
    EXPECT_EQ(server.received().size(), before);

    // The chicken pot.
    ASSERT_TRUE(view()->getChickenButton()->isEnabled());
    tap(view()->getChickenButton());
    ASSERT_TRUE(server.waitForCommand(3302));
    ASSERT_TRUE(stepUntil([] { return view()->getPlayerByChair(0)->isChickenShown(); }));
    EXPECT_FALSE(view()->getChickenButton()->isEnabled());

    // The invitation answered with the accept button over the inviting seat.
    BaCayDeck* inviter = view()->getPlayerByChair(2);
    ASSERT_EQ(inviter->getBetExtraStatus(), BaCayDeck::BE_INVITING);
    inviter->onAcceptBetExtraClicked(nullptr);
    ASSERT_TRUE(server.waitForCommand(3307));
    // One byte for yes, then the inviter's chair 2 as a four-byte integer.
    EXPECT_EQ(framesOf(3307).back(), (ClientPayload{1, 0, 0, 0, 2}));
    ASSERT_TRUE(stepUntil([&] { return inviter->getBetExtraStatus() == BaCayDeck::BE_AGREED; }));
    // The stake of 500 and the side bet of 2000 leave 1100.
    EXPECT_EQ(controller()->getPlayer(0)->gold, 5400 - 1800 - 500 - 2000);

    // The cards: the squeeze layer opens, the flip button shows them to the table.
    server.advanceTables(9);
    ASSERT_TRUE(stepUntil([] { return view()->getShowCardLayer()->isVisible(); }));
    // The layer turns its cards up on a timer, which this wait outlasts.
    settle(0.6f);
    for (BaCayCard* card : view()->getShowCardLayer()->getCards()) EXPECT_TRUE(card->isOpen());
    tap(view()->getShowCardLayer()->getFlipButton());
    ASSERT_TRUE(server.waitForCommand(3301));
    // The client names no cards; the server answers with a 3301 that carries them, and that answer
    // opens the seat's cards.
    EXPECT_TRUE(framesOf(3301).back().empty());
    ASSERT_TRUE(stepUntil([] { return view()->getPlayerByChair(0)->getCards()[0]->isOpen(); }));
    EXPECT_FALSE(view()->getShowCardLayer()->isVisible());

    // The results, then the server's exact gold.
    server.advanceTables(10);
    ASSERT_TRUE(stepUntil([] { return view()->getTitle(BaCayGameView::STAGE_RESULT)->isVisible(); }));
    for (int chair = 0; chair < 4; ++chair)
        EXPECT_NE(view()->getPlayerByChair(chair)->getChildByTag(BaCayDeck::kResultBadgeTag), nullptr)
            << chair;
    // Side-bet settlements reach the gold four seconds after they arrive, so the wait is longer
    // than that.
    settle(4.5f);

    server.advanceTables(6);
    ASSERT_TRUE(stepUntil([] { return controller()->getGameState() == BaCayController::HAND_OVER; }));
    EXPECT_TRUE(view()->getnCards(0).empty());
    tap(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(server.waitForCommand(3008));
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    // The static pointer must be cleared with the table, or later commands would reach a freed
    // controller.
    EXPECT_EQ(SocketListenerBaCay::gameController, nullptr);
    EXPECT_TRUE(server.waitForCommand(3002, 1));
}

TEST_F(BaCaySocketTest, ABankerContestPicksTheBankerBeforeTheFirstHand) {
    devserver::BaCayRoomOptions o = options(5000000);
    o.contestFirst = true;
    ASSERT_NO_FATAL_FAILURE(open(o));
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    server.advanceTables(2);
    ASSERT_TRUE(stepUntil([] { return view()->getTitle(BaCayGameView::STAGE_CONTEST)->isVisible(); }));
    // One card per seat, flying in and turning up.
    for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(view()->getnCards(chair).size(), 1u) << chair;
    // The room info already names the new banker while the cards are still flying; the dealer mark
    // on the seat follows later.
    const int banker = controller()->getRoomInfo().bankerChair;
    settle(2.7f);
    EXPECT_TRUE(view()->getPlayerByChair(banker)->isDealerShown());
    server.advanceTables(3);
    ASSERT_TRUE(stepUntil([] {
        return view()->getTitle(BaCayGameView::STAGE_BETS)->isVisible() && view()->getnCards(0).size() == 3;
    }));
    // The contest may pick the own seat. A banker places no bet, so the ruler stays hidden and the
    // chicken button is open at once.
    if (banker == 0) {
        EXPECT_FALSE(view()->getBetRuler()->isVisible());
        EXPECT_TRUE(view()->getChickenButton()->isEnabled());
    } else {
        EXPECT_TRUE(view()->getBetRuler()->isVisible());
    }
}

TEST_F(BaCaySocketTest, DropMidHandAndRejoinRestoresTheTable) {
    ASSERT_NO_FATAL_FAILURE(open(options(5000000)));
    ASSERT_NO_FATAL_FAILURE(loginAndJoin());
    ASSERT_NO_FATAL_FAILURE(dealAndOpenBetting());
    server.advanceTables(1);
    ASSERT_NO_FATAL_FAILURE(betAtTheTopOfTheRuler());
    // Saved now because the drop closes the table and its controller.
    const int64_t gold = controller()->getPlayer(0)->gold;
    server.run("drop");
    ASSERT_TRUE(stepUntil([] { return view() == nullptr; }));
    EXPECT_EQ(SocketListenerBaCay::gameController, nullptr);

    // No join is sent this time: the table has to come back from the connection alone, with the
    // bet, gold and banker of the interrupted hand.
    connect();
    ASSERT_TRUE(stepUntil([] { return view() != nullptr && controller() && view()->getPlayerByChair(3); }));
    EXPECT_EQ(controller()->getGameState(), BaCayController::RESTORED);
    EXPECT_TRUE(controller()->isOwnBetPlaced());
    EXPECT_EQ(view()->getPlayerByChair(0)->getBet(), bet);
    EXPECT_EQ(controller()->getPlayer(0)->gold, gold);
    EXPECT_TRUE(view()->getPlayerByChair(1)->isDealerShown());
    EXPECT_TRUE(view()->getChickenButton()->isEnabled());
    EXPECT_TRUE(server.waitForCommand(3002, 2)) << "each join ends by asking for the chat history";

    // The restored table must also follow the rest of the hand, not just look right.
    server.advanceTables(9);
    ASSERT_TRUE(stepUntil([] { return view()->getShowCardLayer()->isVisible(); }));
    server.advanceTables(10);
    ASSERT_TRUE(stepUntil([] { return view()->getTitle(BaCayGameView::STAGE_RESULT)->isVisible(); }));
    server.advanceTables(6);
    ASSERT_TRUE(stepUntil([] { return controller()->getGameState() == BaCayController::HAND_OVER; }));
}

}  // namespace

/*
 * Drives the Ba Cay table through SocketListenerBaCay with hand-built packets and checks the
 * scene, the controller's state and the packets sent back. A usual test seats and deals through
 * BaCayTableTest, delivers more commands, advances the clock past timed effects and reads the
 * outcome through view(), seat() and controller(). Packets build on one another, so their order
 * matters: bets, invitations and cards come after the join and the start. Tests that need a new
 * table from scratch call resetModule and feed a fresh listener directly, since deliver goes to
 * the fixture's own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BaCayTableSupport.h"
#include "engine/scene/Director.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Slider.h"
#include "games/bacay/BaCayBetRuler.h"
#include "games/bacay/BaCayBtn.h"
#include "games/bacay/BaCayCard.h"
#include "games/bacay/BaCayShowCardLayer.h"
#include "games/table/GameProfile.h"
#include "games/table/StartButton.h"
#include "support/RecordingScreenPort.h"
#include "support/SceneChecks.h"

namespace bacay_test {
namespace {

using Ids = std::vector<int>;

std::vector<uint8_t> body(const table_test::Sent& s) {
    return s.payload;
}

// Takes the text as it stands on the screen; callers resolve a message key with messageText first.
bool tipShown(const std::string& key) {
    return !eng::findByText(eng::Director::getInstance()->getRunningScene(), key).empty();
}

class BaCayTable : public BaCayTableTest {};

// Before the join there is no controller to handle a game command, so the listener drops it and
// remembers that one came early. After it, the scene stack grows by exactly one, even when the
// join is repeated.
TEST_F(BaCayTable, CommandsBeforeTheJoinAreDroppedAndOneTableOpens) {
    deliver(Body(3305).intv(15));
    deliver(Body(3300).intv(1).byte(2));
    EXPECT_EQ(controller(), nullptr);
    EXPECT_TRUE(listener.hadEarlyGameCommand());

    const int depth = director()->getSceneStackDepth();
    sitFour();
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    // Kept to show that the second join reuses this controller instead of building another.
    BaCayController* first = controller();
    // A second join re-runs the join on the open table.
    sitFour();
    EXPECT_EQ(controller(), first);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    EXPECT_EQ(controller()->getGameState(), BaCayController::AUTO_START);
    EXPECT_EQ(view()->getChairPos(3), 3);
    EXPECT_NE(seat(3), nullptr);
    EXPECT_EQ(seat(4), nullptr);
    EXPECT_TRUE(seat(3)->isDealerShown());
    EXPECT_FALSE(seat(1)->isDealerShown());
}

// The state after a join comes from the chair statuses: alone waits, two seated start
// automatically, and a client who lands in a running hand is put in HAND_OVER and asks for the
// table with 3100. The chat history request, 3002, goes out once in all three cases.
TEST_F(BaCayTable, JoinStatesFollowTheSeatsAndAViewerAsksForTheTable) {
    struct Row {
        const char* name;
        std::vector<int> statuses;
        int state;
        bool asks;
    };
    const Row rows[] = {
        {"alone", {1, 0, 0, 0, 0, 0}, BaCayController::WAITING, false},
        {"two seated", {1, 1, 0, 0, 0, 0}, BaCayController::AUTO_START, false},
        {"watching a hand", {5, 3, 3, 0, 0, 0}, BaCayController::HAND_OVER, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Closes the previous row's table first; otherwise the next join would re-run on it and
        // keep its state.
        resetModule();
        sent.clear();
        SocketListenerBaCay fresh;
        std::vector<Seat> seats;
        // Chair c gets id 11 + c, which makes chair 0 the own player; a status of 0 becomes an
        // empty seat with id -1.
        for (size_t c = 0; c < row.statuses.size(); ++c)
            seats.push_back(row.statuses[c]
                                ? Seat{static_cast<int32_t>(11 + c), "p" + std::to_string(c), 1000}
                                : Seat{-1, "", 0});
        const std::vector<char> join = joinBody(0, row.statuses, seats);
        // The bytes sit in a named vector that lives as long as the packet built on them, and the
        // header is parsed before the listener sees it.
        CPacket p(join.data(), static_cast<int>(join.size()));
        p.parseHeader();
        fresh.onReceived(&p);
        frame();
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->getGameState(), row.state);
        const std::vector<int> ids = sentCommands();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 3100), row.asks ? 1 : 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 3002), 1);
    }
}

// One hand step by step: what the player sees and may press after each command.
TEST_F(BaCayTable, AHandMovesTheTableThroughItsStages) {
    sitFour();
    struct Step {
        const char* name;
        std::vector<char> packet;
        int state;
        bool ruler, chickenShown, chickenEnabled, toggle, squeeze;
        std::vector<int> myStatuses;
    };
    // The steps are cumulative: each one starts from the table the previous one left, so they
    // can't be reordered or run alone. The chicken button appears with the betting but opens after
    // the own bet, and closes again when the cards come. The side-bet toggle is there just between
    // the own bet and the cards. At the end the playing seats fall back from status 3 to 1.
    const Step steps[] = {
        {"start",
         startBody({true, true, true, true, false, false}, 100000),
         BaCayController::RUNNING,
         false,
         false,
         false,
         false,
         false,
         {3, 3, 3, 3, 0, 0}},
        {"betting",
         Body(3305).intv(15),
         BaCayController::RUNNING,
         true,
         true,
         false,
         false,
         false,
         {3, 3, 3, 3, 0, 0}},
        {"own bet",
         Body(3303).longv(4000).byte(0),
         BaCayController::RUNNING,
         false,
         true,
         true,
         true,
         false,
         {3, 3, 3, 3, 0, 0}},
        {"cards",
         Body(3304).byteList({0, 5, 9}).intv(10),
         BaCayController::RUNNING,
         false,
         true,
         false,
         false,
         true,
         {3, 3, 3, 3, 0, 0}},
        {"end",
         Body(3015),
         BaCayController::HAND_OVER,
         false,
         false,
         false,
         false,
         false,
         {1, 1, 1, 1, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        deliver(s.packet);
        BaCayGameView* v = view();
        EXPECT_EQ(controller()->getGameState(), s.state);
        EXPECT_EQ(v->getBetRuler()->isVisible(), s.ruler);
        EXPECT_EQ(v->getChickenButton()->isVisible(), s.chickenShown);
        // A hidden button's enabled flag is ignored, because the player can't press it anyway.
        EXPECT_EQ(v->getChickenButton()->isEnabled() && s.chickenShown, s.chickenEnabled);
        EXPECT_EQ(v->getBetExtraToggle()->isVisible(), s.toggle);
        EXPECT_EQ(v->getShowCardLayer()->isVisible(), s.squeeze);
        EXPECT_EQ(controller()->getPlayerStatus(), s.myStatuses);
    }
}

TEST_F(BaCayTable, TheDealGivesThreeFaceDownCardsToEveryPlayingSeat) {
    sitFour();
    // Chair 1 is seated but left out of the hand, so it must get no cards.
    deliver(startBody({true, false, true, true, false, false}, 100000));
    // Lets the dealing animation finish; the deck picture disappears with it.
    advance(1.0f);
    // An id of -1 stands for a card whose face the client has not been told.
    for (int chair : {0, 2, 3}) EXPECT_EQ(view()->getnCards(chair), (Ids{-1, -1, -1})) << chair;
    EXPECT_TRUE(view()->getnCards(1).empty());
    EXPECT_FALSE(view()->getDeckImage()->isVisible());
}

// The one opponent is the banker, whose seat never offers side bets, so there is nobody left to
// bet with. The chicken pot does not depend on that and stays open.
TEST_F(BaCayTable, TwoPlayersNeverOfferTheSideBetToggle) {
    deliver(joinBody(0, {1, 1, 0, 0, 0, 0}, {{11, "Me", 100000}, {12, "Binh", 100000}}));
    deliver(roomInfo(1, 1000, 20000, 100000, 500, 5, 3, {2000, 5000}));
    deliver(startBody({true, true}, 100000));
    deliver(Body(3305).intv(15));
    deliver(Body(3303).longv(1000).byte(0));
    EXPECT_FALSE(view()->getBetExtraToggle()->isVisible());
    EXPECT_TRUE(view()->getChickenButton()->isEnabled());
}

TEST_F(BaCayTable, TheRulerSendsTheLevelUnderTheThumb) {
    // With this much gold a third of it is far above the cap of 100000, so the gold does not
    // shorten the list.
    dealFour(3, 10000000);
    BaCayBetRuler* ruler = view()->getBetRuler();
    // 1 000 .. 20 000 in steps of 1 000 (19 000 / 19), under the cap of 100 000.
    ASSERT_EQ(ruler->getBets().size(), 20u);
    EXPECT_EQ(ruler->getBets().front(), 1000);
    EXPECT_EQ(ruler->getBets().back(), 20000);
    struct Row {
        double value;
        int64_t bet;
    };
    // The level is the whole part of the slider value less 2, held within the list: 6.7 gives 4,
    // the fifth level, 5000. Values 0 and 2 both give the first level, 21 and 23 both the
    // twentieth.
    for (const Row& row : {Row{0, 1000}, Row{2, 1000}, Row{6.7, 5000}, Row{21, 20000}, Row{23, 20000}}) {
        // The ruler can be confirmed again and again here because the server's 3303, which would
        // mark the bet as placed, is never delivered.
        ruler->getSlider()->setValue(row.value);
        sent.clear();
        ruler->onConfirm(nullptr);
        ASSERT_EQ(sent.size(), 1u) << row.value;
        EXPECT_EQ(sent[0].command, 3303);
        const std::vector<uint8_t> b = body(sent[0]);
        ASSERT_EQ(b.size(), 8u);
        int64_t v = 0;
        // The bet travels as eight bytes, high byte first.
        for (uint8_t byte : b) v = (v << 8) | byte;
        EXPECT_EQ(v, row.bet) << row.value;
    }
}

TEST_F(BaCayTable, GoldChecksGuardTheChickenPotAndTheSideBets) {
    struct Row {
        const char* name;
        int banker;
        int64_t gold;  // before the bet of 4 000
        bool chickenSent;
        bool panelOpens;
    };
    // After the bet of 4000 the chicken pot needs 4000 + 500 and the side bet 4000 + 2000. From
    // 4300 only 300 is left and both are refused; from 9000 there is 5000, enough for the first
    // and not the second. The banker has no bet and skips the gold check.
    const Row rows[] = {
        {"rich player", 3, 1000000, true, true},
        {"bet leaves too little for the stake", 3, 4300, false, false},
        {"enough for the stake, not the side bet", 3, 9000, true, false},
        {"banker joins whatever the gold", 0, 100, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        SocketListenerBaCay fresh;
        auto send = [&](const std::vector<char>& b) {
            CPacket p(b.data(), static_cast<int>(b.size()));
            p.parseHeader();
            fresh.onReceived(&p);
            frame();
        };
        send(joinBody(
            0, {1, 1, 1, 1, 0, 0},
            {{11, "Me", row.gold}, {12, "Binh", 500000}, {13, "Chi", 500000}, {14, "Dung", 900000}}));
        // A divisor of 0 switches off the gold cap on the ruler, which keeps these rows about the
        // two later checks.
        send(roomInfo(row.banker, 1000, 20000, 100000, 500, 5, 0, {2000, 5000}));
        send(startBody({true, true, true, true}, 100000));
        send(Body(3305).intv(15));
        // The own bet comes first for a player, since it is what opens the chicken button and the
        // side bets.
        if (row.banker != 0) send(Body(3303).longv(4000).byte(0));
        sent.clear();
        view()->onChickenBtnClicked(nullptr);
        // Sending 3302 takes no gold yet; the stake is debited when the server confirms, so the
        // side-bet check below still sees the same gold.
        EXPECT_EQ(sentCommands(), row.chickenSent ? std::vector<int>{3302} : std::vector<int>{});
        EXPECT_EQ(tipShown(testsupport::messageText("t_m2")), !row.chickenSent);
        // The side-bet checks do not apply to the banker's own table.
        if (row.banker == 0) continue;
        view()->onBetExtraBtnClicked(view()->getBetExtraToggle());
        // On the toggle, tag 0 means the panel is open and 1 that it is closed.
        EXPECT_EQ(view()->getBetExtraToggle()->getTag(), row.panelOpens ? 0 : 1);
        EXPECT_EQ(seat(1)->getLevelButton(0)->isVisible(), row.panelOpens);
        // The banker's seat never offers side bets.
        EXPECT_FALSE(seat(3)->getLevelButton(0)->isVisible());
    }
}

// Runs one seat through its side-bet statuses. With no offer, or with one sent by me, both levels
// stay on view; an incoming invitation leaves its own level and the accept button; an agreed bet
// leaves its level, no longer pressable; a closed seat shows nothing.
TEST_F(BaCayTable, SideBetButtonsFollowTheSeatStatus) {
    dealFour();
    BaCayDeck* s = seat(1);
    s->setBetExtraValue({2000, 5000});
    struct Row {
        int status, level;
        bool show0, show1, accept;
        bool enabled0;
    };
    const Row rows[] = {
        {BaCayDeck::BE_NONE, -1, true, true, false, true},
        {BaCayDeck::BE_INVITED, 1, true, true, false, true},
        {BaCayDeck::BE_INVITING, 1, false, true, true, false},
        {BaCayDeck::BE_AGREED, 0, true, false, false, false},
        {BaCayDeck::BE_CLOSED, 0, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        // Status and level are set again for each row, because the lines at the end of the loop
        // close the seat.
        s->setBetExtraStatus(row.status, row.level);
        s->showBetExtraView();
        EXPECT_EQ(s->getLevelButton(0)->isVisible(), row.show0);
        EXPECT_EQ(s->getLevelButton(1)->isVisible(), row.show1);
        EXPECT_EQ(s->getAcceptButton()->isVisible(), row.accept);
        EXPECT_EQ(s->getLevelButton(0)->isEnabled(), row.enabled0);
        // Hiding and closing leave an agreed side bet in sight.
        s->hideBetExtraView();
        s->changeSttNotAccept();
        const bool agreed = row.status == BaCayDeck::BE_AGREED;
        EXPECT_EQ(s->getLevelButton(0)->isVisible(), agreed);
        EXPECT_EQ(s->getBetExtraStatus(), agreed ? BaCayDeck::BE_AGREED : BaCayDeck::BE_CLOSED);
    }
    // The accept button lies over the offered level, so that level's label is hidden.
    s->setBetExtraStatus(BaCayDeck::BE_INVITING, 0);
    EXPECT_FALSE(s->getLevelButton(0)->getLabel()->isVisible());
}

// At 16:9 the offer over each of the six seats, with its caption, stays inside the window and
// under the table bar, where it can be seen and tapped.
TEST_F(BaCayTable, SideBetOffersStayUnderTheTableBar) {
    deliver(joinBody(0, {1, 1, 1, 1, 1, 1},
                     {{11, "Me", 100000},
                      {12, "Binh", 100000},
                      {13, "Chi", 100000},
                      {14, "Dung", 100000},
                      {15, "Lan", 100000},
                      {16, "Hoa", 100000}}));
    ASSERT_NE(view(), nullptr);
    // Transforms the node's whole rectangle, so anchor, scale and parent positions are all taken
    // into account.
    auto worldBox = [](eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, size.width, size.height));
    };
    // The lower edge of the quit button stands for the lower edge of the bar.
    const float bar = worldBox(view()->getTableInfoView()->getQuitButton()).getMinY();
    // Starts at 1 because the own seat offers no side bet to itself.
    for (int chair = 1; chair < 6; ++chair) {
        SCOPED_TRACE(chair);
        BaCayDeck* s = seat(chair);
        ASSERT_NE(s, nullptr);
        eng::MenuItem* accept = s->getAcceptButton();
        float bottom = worldBox(accept).getMinY(), top = worldBox(accept).getMaxY();
        // The caption is a child that may stick out beyond the button, so the extent is widened by
        // the children's boxes.
        for (eng::Node* child : accept->getChildren()) {
            bottom = std::min(bottom, worldBox(child).getMinY());
            top = std::max(top, worldBox(child).getMaxY());
        }
        EXPECT_GE(bottom, 0);
        EXPECT_LE(top, bar);
    }
}

TEST_F(BaCayTable, SideBetsAreInvitedAnsweredAndDebited) {
    dealFour();
    deliver(Body(3303).longv(4000).byte(0));
    // The panel must be open before a level can be offered.
    view()->onBetExtraBtnClicked(view()->getBetExtraToggle());
    sent.clear();
    // Inviting Binh at level 1.
    seat(1)->onBetExtraClicked(seat(1)->getLevelButton(1));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3300);
    // 3300 is the level as a four-byte integer and then the chair: level 1, chair 1.
    EXPECT_EQ(body(sent[0]), (std::vector<uint8_t>{0, 0, 0, 1, 1}));
    EXPECT_EQ(seat(1)->getBetExtraStatus(), BaCayDeck::BE_INVITED);
    // Refused: back to none with the buttons offered again.
    deliver(Body(3307).byte(1).boolean(false));
    EXPECT_EQ(seat(1)->getBetExtraStatus(), BaCayDeck::BE_NONE);
    EXPECT_TRUE(seat(1)->getLevelButton(0)->isVisible());
    // Chi invites; accepting answers with the inviter's chair.
    deliver(Body(3300).intv(0).byte(2));
    EXPECT_EQ(seat(2)->getBetExtraStatus(), BaCayDeck::BE_INVITING);
    EXPECT_TRUE(seat(2)->getAcceptButton()->isVisible());
    sent.clear();
    seat(2)->onAcceptBetExtraClicked(nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3307);
    // The reply turns the order round: a yes byte first, then the inviter's chair as an integer.
    EXPECT_EQ(body(sent[0]), (std::vector<uint8_t>{1, 0, 0, 0, 2}));
    // Read before the server's agreement, because accepting alone moves no gold.
    const int64_t mine = controller()->getPlayer(0)->gold;
    const int64_t chi = controller()->getPlayer(2)->gold;
    deliver(Body(3307).byte(2).boolean(true).byte(0));
    EXPECT_EQ(seat(2)->getBetExtraStatus(), BaCayDeck::BE_AGREED);
    // Level 0 is worth 2000, and both sides are debited at once when the agreement arrives.
    EXPECT_EQ(controller()->getPlayer(0)->gold, mine - 2000);
    EXPECT_EQ(controller()->getPlayer(2)->gold, chi - 2000);
}

TEST_F(BaCayTable, ATapOnALevelButtonsPicturePicksThatLevel) {
    dealFour();
    deliver(Body(3303).longv(4000).byte(0));
    view()->onBetExtraBtnClicked(view()->getBetExtraToggle());
    BaCayBtn* low = seat(2)->getLevelButton(0);
    BaCayBtn* high = seat(2)->getLevelButton(1);
    ASSERT_TRUE(low->isVisible() && high->isVisible());
    // The two areas are side by side, never one over the other.
    EXPECT_LE(low->rect().getMaxX(), high->rect().getMinX());
    for (BaCayBtn* button : {low, high}) {
        BaCayBtn* other = button == low ? high : low;
        const eng::Size box = button->getContentSize();
        // hitTest expects a point in window coordinates, hence the conversion from the button's
        // own box.
        const eng::Vec2 centre = button->convertToWorldSpace(eng::Vec2(box.width / 2, box.height / 2));
        EXPECT_TRUE(button->hitTest(centre)) << button->getTag();
        EXPECT_FALSE(other->hitTest(centre)) << button->getTag();
    }
    // A tap on the middle of level 1 invites at level 1.
    director()->tapNode(high);
    frame();
    ASSERT_EQ(sentCommands(), std::vector<int>{3300});
    EXPECT_EQ(body(sent[0]), (std::vector<uint8_t>{0, 0, 0, 1, 2}));
}

// An invitation that arrives before the own bet is kept back, as side bets are closed until then.
// Placing the bet clears the pending flag and opens the panel by itself, without a press on the
// toggle.
TEST_F(BaCayTable, AnInvitationBeforeTheOwnBetOpensThePanelOnceTheBetIsPlaced) {
    dealFour();
    deliver(Body(3300).intv(1).byte(1));
    EXPECT_TRUE(controller()->isInvitationPending());
    EXPECT_FALSE(seat(1)->getLevelButton(1)->isVisible());
    deliver(Body(3303).longv(4000).byte(0));
    EXPECT_FALSE(controller()->isInvitationPending());
    EXPECT_EQ(view()->getBetExtraToggle()->getTag(), 0);
    EXPECT_TRUE(seat(1)->getLevelButton(1)->isVisible());
}

// Follows the gold of all four seats through one settlement. Stakes leave the gold when they are
// placed, so the result adds back a winner's stake, takes the extra multiples from a loser and
// credits the banker after tax. The chicken pot is paid in a second step by a timer.
TEST_F(BaCayTable, ResultsShowTheMoneyRulesAndTheChickenPotGoesLater) {
    dealFour(3);
    for (int chair : {0, 1, 2}) deliver(Body(3303).longv(10000).byte(chair));
    deliver(Body(3302).byte(1).longv(500));
    // The amount in 3302 is the new total of the pot, not an addition: after two stakes of 500 it
    // says 1000.
    deliver(Body(3302).byte(2).longv(1000));
    EXPECT_EQ(view()->getPotAmount(), 1000);
    const int64_t me = controller()->getPlayer(0)->gold;      // 1 000 000 - 10 000
    const int64_t binh = controller()->getPlayer(1)->gold;    // 500 000 - 10 000 - 500
    const int64_t chi = controller()->getPlayer(2)->gold;     // 500 000 - 10 000 - 500
    const int64_t banker = controller()->getPlayer(3)->gold;  // 900 000
    EXPECT_EQ(me, 990000);
    EXPECT_EQ(binh, 489500);
    deliver(resultBody(2, 1000, 3, 5000, 0, 7,
                       {{0, true, 6, 10000, 2}, {1, false, 3, 10000, 2}, {2, false, 10, 10000, 1}}));
    // Tax 5: won 10 000 x 2 -> +19 000 and the bet back; lost x2 -> another 10 000.
    EXPECT_EQ(controller()->getPlayer(0)->gold, me + 29000);
    // The stake of 10000 went with the bet, so x2 costs Binh one more 10000 and x1 costs Chi
    // nothing further.
    EXPECT_EQ(controller()->getPlayer(1)->gold, binh - 10000);
    EXPECT_EQ(controller()->getPlayer(2)->gold, chi);
    // 5000 less 5 percent.
    EXPECT_EQ(controller()->getPlayer(3)->gold, banker + 4750);
    EXPECT_TRUE(view()->getTitle(BaCayGameView::STAGE_RESULT)->isVisible());
    // Two seconds later the pot of 1 000 at a stake of 500 goes to Chi: k = 2, tax 5 -> 975.
    advance(2.1f);
    // One foreign stake less tax, 500 x 0.95 = 475, plus the own 500.
    EXPECT_EQ(controller()->getPlayer(2)->gold, chi + 975);
    EXPECT_EQ(view()->getPotAmount(), 0);
    EXPECT_TRUE(view()->getTitle(BaCayGameView::STAGE_RESULT)->isVisible());
    // The result title outlives the payment by less than a second.
    advance(1.0f);
    EXPECT_FALSE(view()->getTitle(BaCayGameView::STAGE_RESULT)->isVisible());
}

// A 3306 brings the exact gold of a seat. Settlements still waiting on a timer must not be added
// to it afterwards, or the player would be paid twice.
TEST_F(BaCayTable, TheServersGoldCancelsTheShownSettlements) {
    dealFour(3);
    deliver(Body(3302).byte(1).longv(500));
    deliver(resultBody(1, 500, 3, 0, 0, 5, {}));
    // The body is a count followed by chair, amount, won flag and multiplier for each side bet.
    deliver(Body(3308).byte(1).intv(1).intv(2000).boolean(true).byte(1));
    deliver(Body(3306).byte(1).longv(777));
    // Longer than both delays, two seconds for the pot and four for the side bets.
    advance(5);
    EXPECT_EQ(controller()->getPlayer(1)->gold, 777);
}

TEST_F(BaCayTable, SideBetSettlementMovesTheOwnGoldFourSecondsLater) {
    dealFour(3);
    const int64_t me = controller()->getPlayer(0)->gold;
    const int64_t chi = controller()->getPlayer(2)->gold;
    // Binh lost 2 000 x 1 to me, Chi won 2 000 x 2 from me (tax 5).
    deliver(
        Body(3308).byte(2).intv(1).intv(2000).boolean(false).byte(1).intv(2).intv(2000).boolean(true).byte(
            2));
    // Stops just short of the fourth second, so the next 0.2 s carries the settlement over it.
    advance(3.9f);
    EXPECT_EQ(controller()->getPlayer(0)->gold, me);
    advance(0.2f);
    // 0 + 2 000 + 1 900 = 3 900, then -2 000 for Chi's x2.
    EXPECT_EQ(controller()->getPlayer(0)->gold, me + 1900);
    // Chi's seat shows her stake back and 3 800 won; her record waits for the server's gold.
    advance(2);
    // The money shown at the seat and the gold in the controller are separate values, and here
    // they differ on purpose: the seat runs ahead of the record.
    EXPECT_EQ(seat(2)->getProfile()->getShownMoney(), chi + 2000 + 3800);
    EXPECT_EQ(controller()->getPlayer(2)->gold, chi);
}

// A press on quit during a hand sends nothing and sets a flag. When 3015 ends the hand, the flag
// turns into a single 3008, however often quit was pressed; outside a hand the request goes out at
// once.
TEST_F(BaCayTable, LeavingDuringAHandWaitsForItsEnd) {
    dealFour();
    view()->onQuitButtonClick(nullptr);
    view()->onQuitButtonClick(nullptr);
    view()->onQuitButtonClick(nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(controller()->isLeaveAfterHand());
    deliver(Body(3015));
    EXPECT_EQ(sentCommands(), (std::vector<int>{3008}));
    sent.clear();
    view()->onQuitButtonClick(nullptr);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3008}));
}

// The own seat is the banker, so the start button is offered between hands and hidden while one is
// running.
TEST_F(BaCayTable, TheBankerStartsTheHandAndLeaversDuringItGoAtItsEnd) {
    sitFour(0);
    sent.clear();
    EXPECT_TRUE(view()->getStartButton()->isVisible());
    view()->btnStartOnClick(nullptr);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3013}));
    deliver(startBody({true, true, true, true}, 100000));
    EXPECT_FALSE(view()->getStartButton()->isVisible());
    // Chi leaves in the middle of the hand and her seat disappears from the view immediately.
    deliver(Body(3008).byte(2));
    EXPECT_EQ(seat(2), nullptr);
    // Chair 9 does not exist at a table of six, and the command must pass without effect.
    deliver(Body(3008).byte(9));
    deliver(Body(3015));
    EXPECT_TRUE(view()->getStartButton()->isVisible());
}

TEST_F(BaCayTable, ABankerContestDealsToListedSeatsAndMovesTheBanker) {
    sitFour(255);
    Body contest(3310);
    // The new banker, a count of 3, then pairs of chair and card: chair 0 gets card 4, chair 2
    // gets 50. The six flags on the next line mark the same chairs.
    contest.byte(2).byte(3).byte(0).byte(4).byte(2).byte(50).byte(5).byte(7);  // chair 5 has no seat
    contest.shortv(6).boolean(true).boolean(false).boolean(true).boolean(false).boolean(false).boolean(true);
    deliver(contest);
    EXPECT_EQ(controller()->getGameState(), BaCayController::RUNNING);
    // The controller takes the new banker at once, whereas the dealer mark waits for the
    // animation, 2.7 s further on.
    EXPECT_EQ(controller()->getRoomInfo().bankerChair, 2);
    EXPECT_TRUE(view()->getTitle(BaCayGameView::STAGE_CONTEST)->isVisible());
    EXPECT_EQ(view()->getnCards(0), (Ids{4}));
    EXPECT_EQ(view()->getnCards(2), (Ids{50}));
    advance(1);
    EXPECT_TRUE(seat(0)->getCards()[0]->isOpen());
    advance(1.7f);
    EXPECT_TRUE(seat(2)->isDealerShown());
    EXPECT_FALSE(seat(0)->isDealerShown());
    // Half a second after the banker changes the seats are cleared for the hand.
    advance(0.6f);
    // The contest cards must be gone before the real deal adds three more to the same seats.
    EXPECT_TRUE(view()->getnCards(0).empty());
}

// A restore packet, 3900, rebuilds a table in the middle of a hand. With an error code the client
// answers by leaving; without one the state is RESTORED and bets, pot, banker and side bets come
// back as they were.
TEST_F(BaCayTable, ARestoreWithAnErrorLeavesAndOneInTheCardStageReopensTheSqueeze) {
    auto restore = [](int error, int stage, bool ownShown) {
        Body b(3900, error);
        b.byteList({3, 3, 3, 0, 0, 0}).shortv(6);
        record(b, 11, "Me", 50000);
        record(b, 12, "Binh", 50000);
        record(b, 13, "Chi", 50000);
        // Six records are announced above, so the three empty chairs are written too.
        for (int i = 0; i < 3; ++i) record(b, -1, "", 0);
        b.byte(0).longv(1000).intv(7).byte(1).byte(0).byte(0).byte(0).byte(0);
        b.byte(2).byte(stage).intv(8).longv(1500);
        b.byte(2);
        b.byte(0).boolean(ownShown);
        if (ownShown) b.byteList({1, 2, 3});
        // For a seat the bet follows a true flag, then come the chicken flag, the side-bet status
        // and its level, -1 for none. Binh's 3 and 1 below restore an agreed bet at level 1.
        b.boolean(true).longv(3000).boolean(true).byte(0).intv(-1);
        b.byte(1).boolean(false).boolean(true).longv(2000).boolean(false).byte(3).intv(1);
        b.byteList({1, 2, 3});
        b.byte(2).longv(2000).longv(5000);
        return b;
    };
    deliver(restore(1, 3, false));
    EXPECT_EQ(sentCommands(), (std::vector<int>{3008}));
    // The failed restore must not influence the good one, so the module is cleared and a new
    // listener is used.
    resetModule();
    SocketListenerBaCay fresh;
    const std::vector<char> ok = restore(0, 3, false);
    CPacket p(ok.data(), static_cast<int>(ok.size()));
    p.parseHeader();
    fresh.onReceived(&p);
    frame();
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(controller()->getGameState(), BaCayController::RESTORED);
    EXPECT_TRUE(controller()->isOwnBetPlaced());
    // The own cards are known but not yet shown to the table, so the layer opens for them again.
    EXPECT_TRUE(view()->getShowCardLayer()->isVisible());
    EXPECT_EQ(view()->getShowCardLayer()->getCards().size(), 3u);
    EXPECT_EQ(view()->getPotAmount(), 1500);
    EXPECT_TRUE(seat(0)->isChickenShown());
    EXPECT_EQ(seat(1)->getBet(), 2000);
    // Binh's agreed side bet shows in the card stage.
    EXPECT_EQ(seat(1)->getBetExtraStatus(), BaCayDeck::BE_AGREED);
    EXPECT_TRUE(seat(1)->getLevelButton(1)->isVisible());
    EXPECT_TRUE(seat(2)->isDealerShown());
}

// Follows the squeeze layer from opening to closing. The cards grow and turn up on a timer, can be
// dragged apart by touch, and are shown to the table with a single 3301.
TEST_F(BaCayTable, TheSqueezeLayerRevealsTheCardsOnTheClockAndSendsTheShow) {
    dealFour();
    deliver(Body(3303).longv(4000).byte(0));
    deliver(Body(3304).byteList({0, 17, 34}).intv(10));
    BaCayShowCardLayer* layer = view()->getShowCardLayer();
    ASSERT_EQ(layer->getCards().size(), 3u);
    // Checked before the clock moves: the cards start small and reach full size within the 0.55 s
    // that follow.
    EXPECT_LT(layer->getCards()[0]->getScale(), 0.65f);
    advance(0.55f);
    const eng::Size win = director()->getWinSize();
    for (size_t i = 0; i < 3; ++i) {
        BaCayCard* card = layer->getCards()[i];
        EXPECT_TRUE(card->isOpen());
        EXPECT_TRUE(card->getFace()->isVisible());
        EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
        // The cards overlap, each 10 further right than the one before, which leaves the third on
        // top.
        EXPECT_NEAR(card->getPositionX(), win.width / 2 + 10 * static_cast<float>(i), 0.5f);
    }
    // A tap outside the cards stops at the layer; dragging the top card moves it.
    const int before = static_cast<int>(sent.size());
    director()->tap(eng::Vec2(20, 200));
    frame();
    EXPECT_FALSE(controller()->isLeaveAfterHand());
    EXPECT_EQ(static_cast<int>(sent.size()), before);
    BaCayCard* top = layer->getCards()[2];
    // Touches use window coordinates, while a card's position is relative to its parent.
    const eng::Vec2 at = top->getParent()->convertToWorldSpace(top->getPosition());
    director()->touchBegan(1, at);
    director()->touchMoved(1, at + eng::Vec2(0, -200));
    director()->touchEnded(1, at + eng::Vec2(0, -200));
    frame();
    EXPECT_NEAR(top->getPositionY(), win.height / 2 - 200, 1.0f);
    // The card beneath was under the same touch and has to stay where it was.
    EXPECT_NEAR(layer->getCards()[1]->getPositionY(), win.height / 2, 0.5f);
    // A second set replaces the cards.
    layer->setCard({1, 2, 3});
    EXPECT_EQ(layer->getCards()[0]->getId(), 1);
    sent.clear();
    layer->onBtnShowCardClicked(nullptr);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3301}));
    EXPECT_FALSE(layer->isVisible());
    // The layer is already hidden; the second press must not send another 3301.
    layer->onBtnShowCardClicked(nullptr);
    EXPECT_EQ(sentCommands(), (std::vector<int>{3301}));
    deliver(Body(3301).byte(0).byteList({0, 17, 34}));
    // The seat takes the ids from the server's packet, not the {1, 2, 3} set on the layer above.
    EXPECT_EQ(view()->getnCards(0), (Ids{0, 17, 34}));
    EXPECT_TRUE(seat(0)->getCards()[0]->isOpen());
}

TEST_F(BaCayTable, CardsAreFaceDownForUnknownIds) {
    // Ids outside 0..51 become -1, and a card without a face refuses to turn up.
    for (int id : {52, 55, -1}) {
        BaCayCard* card = BaCayCard::create(id);
        EXPECT_EQ(card->getId(), -1);
        card->setCardStatus(true);
        EXPECT_FALSE(card->isOpen());
    }
    // The reference keeps the card alive for the rest of the test, as no scene holds it.
    eng::RefPtr<BaCayCard> card(BaCayCard::create(12));
    // The picture number is id / 4 + 1 and the suit id % 4: 12 gives 4 of the first suit, 51 gives
    // 13, the K, of the fourth. BaCayCardLogic counts one higher and gives 51 the number 14.
    EXPECT_EQ(BaCayCard::imageName(12), "util/card/Cards_spade_4.png");
    EXPECT_EQ(BaCayCard::imageName(51), "util/card/Cards_diamon_K.png");
    card->setCardStatus(false);
    EXPECT_TRUE(card->getBack()->isVisible());
    card->setId(60);
    EXPECT_EQ(card->getId(), -1);
}

}  // namespace
}  // namespace bacay_test

namespace bacay_test {
namespace {

TEST_F(BaCayTable, BetErrorsShowTheirMessagesAndOthersNothing) {
    testsupport::RecordingScreenPort port;
    // The port is a local object, so it must be uninstalled before the test returns. The loop uses
    // EXPECT rather than ASSERT, so a mismatch can't skip that last line.
    ScreenPort::install(&port);
    sitFour();
    // Drops what the join itself may have recorded.
    port.events.clear();
    struct Row {
        int code;
        std::vector<std::string> events;
    };
    // Codes 1 and 2 have a message; 0 and an unknown 7 must stay silent.
    for (const Row& row : {Row{1, {"dialog:" + testsupport::messageText("t_m2")}},
                           Row{2, {"dialog:" + testsupport::messageText("t_m3")}}, Row{0, {}}, Row{7, {}}}) {
        deliver(Body(3313).byte(0).byte(row.code));
        EXPECT_EQ(port.events, row.events) << row.code;
        port.events.clear();
    }
    ScreenPort::install(nullptr);
}

// A watcher gets the running hand from a 3101 instead of the usual commands. The packet fills in
// cards, bets, pot and stage, but the watcher can't act: the chicken button is visible and stays
// disabled.
TEST_F(BaCayTable, AWatcherSeesTheTableAsTheViewInfoDescribesIt) {
    deliver(joinBody(0, {5, 3, 3, 0, 0, 0}, {{11, "Me", 1000}, {12, "Binh", 1000}, {13, "Chi", 1000}}));
    ASSERT_TRUE(controller()->isViewer());
    EXPECT_TRUE(seat(0)->isWatching());
    // A flag other than 1 changes nothing.
    deliver(Body(3101).byte(0).intv(900).intv(5).byte(4));
    EXPECT_EQ(view()->getPotAmount(), 0);
    Body info(3101);
    info.byte(1).byteList({1, 1, 1}).byte(2);
    // Binh's cards, bet and chicken stake each follow a flag. Chi's record on the next line has
    // these flags false, so no cards or bet are written for her and her hand shows face down.
    info.byte(1).boolean(true).byteList({0, 1, 2}).boolean(true).longv(3000).boolean(true).byte(0).intv(-1);
    info.byte(2).boolean(false).boolean(false).boolean(false).byte(0).intv(-1);
    info.intv(900).intv(5).byte(4);
    deliver(info);
    EXPECT_EQ(view()->getPotAmount(), 900);
    EXPECT_TRUE(view()->getTitle(BaCayGameView::STAGE_RESULT)->isVisible());
    EXPECT_TRUE(view()->getChickenPot()->isVisible());
    EXPECT_TRUE(view()->getChickenButton()->isVisible());
    EXPECT_FALSE(view()->getChickenButton()->isEnabled());
    EXPECT_EQ(view()->getnCards(1), (Ids{0, 1, 2}));
    EXPECT_TRUE(seat(1)->isChickenShown());
    EXPECT_EQ(seat(1)->getBet(), 3000);
    EXPECT_EQ(view()->getnCards(2), (Ids{-1, -1, -1}));
    // A newcomer during the hand watches.
    deliver(Body(3004)
                .intv(15)
                .str("")
                .str("Em")
                .longv(1000)
                .longv(1000)
                .intv(0)
                .intv(0)
                .byte(4)
                .intv(1)
                .str("")
                .byte(0));
    ASSERT_NE(seat(4), nullptr);
    EXPECT_FALSE(seat(4)->isOwnSeat());
    EXPECT_EQ(controller()->getStatus(4), BaCayController::VIEWER);
}

}  // namespace
}  // namespace bacay_test

namespace bacay_test {
namespace {

// Animations or a late touch can reach a widget after its table has closed. The handlers have to
// cope with a missing controller and send nothing.
TEST_F(BaCayTable, WidgetsSendNothingOnceTheControllerIsFreed) {
    dealFour();
    // These commands bring the invitation, the own bet and the cards into play, so that the
    // widgets pressed below have something they could send.
    deliver(Body(3300).intv(0).byte(2));
    deliver(Body(3303).longv(4000).byte(0));
    deliver(Body(3304).byteList({0, 5, 9}).intv(10));
    // The references keep the view and the seat alive after closeTable, which would otherwise
    // leave the calls below on freed nodes.
    eng::RefPtr<BaCayGameView> kept(view());
    eng::RefPtr<BaCayDeck> chi(seat(2));
    SocketListenerBaCay::closeTable("BaCay");
    ASSERT_EQ(controller(), nullptr);
    sent.clear();
    kept->getBetRuler()->onConfirm(nullptr);
    kept->getShowCardLayer()->onBtnShowCardClicked(nullptr);
    chi->onAcceptBetExtraClicked(nullptr);
    chi->onBetExtraClicked(chi->getLevelButton(0));
    kept->onQuitButtonClick(nullptr);
    kept->onChickenBtnClicked(nullptr);
    // Runs out the timers that were pending when the table closed.
    advance(5);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace bacay_test

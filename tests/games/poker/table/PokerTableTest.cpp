/*
 * Drives the poker table through its listener and checks what the view shows, what the controller
 * holds and which packets go out. A test delivers server packets in the order of a real hand
 * (join, start, turns, streets, summary), moves the clock with advance() or frame(), and then
 * reads the scene. Packets name chairs by the server's numbers, while seats and chip stacks in the
 * view are numbered from the receiver, so getChairPos() or getSeatOfChair() translates between
 * them. The table-driven tests reset the module for each row, because the open table and the
 * user's data are shared static state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PokerTableSupport.h"
#include "com/security/model/RoomVO.h"
#include "engine/label/Label.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/lieng/LiengCountDownEffect.h"
#include "games/poker/PokerBetRuler.h"
#include "games/poker/PokerBuyChipPopup.h"
#include "games/poker/PokerCard.h"
#include "games/poker/PokerChipBet.h"
#include "games/poker/PokerControlAction.h"
#include "games/poker/PokerData.h"
#include "games/poker/PokerDeck.h"
#include "games/poker/PokerDescriptionWin.h"
#include "games/table/GameProfile.h"
#include "ui/RadioMenu.h"

namespace poker_test {
namespace {

using Bytes = std::vector<uint8_t>;

// 3004: Chi sits down in chair 3.
std::vector<char> newcomer() {
    Body b(3004);
    // The chair is the single byte 3 after the amounts; the 5000 and 9000 differ from the stacks
    // that seats() hands out.
    b.intv(14).str("").str("Chi").longv(5000).longv(9000).intv(0).intv(0).byte(3).intv(1).str("").byte(0);
    return b;
}

// Adds lookups in the running scene and a ready-made hand to the packet fixture.
class PokerTableViewTest : public PokerTableTest {
protected:
    // Counts the nodes showing this text, so a test can tell one tip from two or none.
    size_t tips(const std::string& key) const {
        return eng::findByText(director()->getRunningScene(), key).size();
    }
    PokerBuyChipPopup* popup() const {
        // Takes the last popup found, and null when none is open, which is how the tests check
        // that it has closed.
        auto found = eng::findAllOfType<PokerBuyChipPopup>(director()->getRunningScene());
        return found.empty() ? nullptr : found.back();
    }
    // Three seated, a hand started with Me (chair 0) in it; dealer chair 2, blinds 1 and 2.
    void startHand() {
        // Returns with the cards still being dealt. Six cards at half a second each take 3 s, so
        // tests that need them on the table advance 4 s first.
        joinThree();
        deliver(startBody({40, 41}, 2, 0, 1, 100, 200, {true, true, true, false, false}));
    }
};

// Table commands that arrive before a join must not create a controller. The scene stack depth
// shows that the first join pushes exactly one scene and a second join none.
TEST_F(PokerTableViewTest, GateOpensOneTableAndDropsTableCommandsBeforeIt) {
    deliver(actionBody(1, 2, 100));
    deliver(potBody(500));
    EXPECT_EQ(SocketListenerPoker::gameController, nullptr);
    // Read after the two dropped packets, so the +1 below is due to the join alone.
    const int depth = director()->getSceneStackDepth();
    joinThree();
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    PockerView* first = view();
    // A second join while the table is open builds nothing; the open controller takes it.
    deliver(joinBody(1, {1, 1, 0, 0, 0}, seats({{12, "Binh"}, {11, "Me"}})));
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    EXPECT_EQ(view(), first);
    // The second join moved Me from chair 0 to 1, which proves that the open controller did read
    // it.
    EXPECT_EQ(controller()->getMyChair(), 1);
    // Lobby commands never reach the table.
    for (int command : {2007, 1005, 1006, 2003}) deliver(Body(command).shortv(1));
    EXPECT_EQ(controller()->getGameState(), PokerController::STATE_AUTO_START);
}

// The restore carries error 3 along with a full hand. The view opens, but the table answers with a
// leave (3008) and shows nothing of the board {5, 6, 7}.
TEST_F(PokerTableViewTest, ARestoreTheServerRefusesLeavesTheTable) {
    deliver(reconnectBody(0, {3, 3, 0, 0, 0}, seats({{11, "Me"}, {12, "Binh"}}), 1, {0, 0}, {{1, 2}, {3, 4}},
                          {5, 6, 7}, 900, 1, 3));
    ASSERT_NE(view(), nullptr);
    // Compares everything sent since the start of the test, so a chat history request (3002) would
    // fail here as well.
    EXPECT_EQ(sentSince(0), std::vector<int>{3008});
    EXPECT_FALSE(view()->getCommunityCard(0)->isVisible());
}

// Each row replays a packet sequence on a fresh table and compares the controller's end state, its
// statuses by chair and the requests it sent.
TEST_F(PokerTableViewTest, ControllerStateFollowsTheTable) {
    struct Row {
        const char* name;
        // Delivered in order; the first one has to be a join, since the table ignores its own
        // commands until one has opened it.
        std::vector<std::vector<char>> packets;
        int state;
        std::vector<int> statuses;
        std::vector<int> sent;  // after the join's chat history request
    };
    const auto two = seats({{11, "Me"}, {12, "Binh"}});
    // The statuses show the rules at work: a start turns the seated {1, 1} into {3, 3}, someone
    // who sits down during the hand gets 5, and a chair that is left goes back to 0. After the
    // showdown the players keep their 3.
    const Row rows[] = {
        {"alone at the table waits",
         {joinBody(0, {1, 0, 0, 0, 0}, seats({{11, "Me"}}))},
         0,
         {1, 0, 0, 0, 0},
         {}},
        {"two seated count down", {joinBody(0, {1, 1, 0, 0, 0}, two)}, 1, {1, 1, 0, 0, 0}, {}},
        {"joined as a watcher asks for the hand",
         {joinBody(0, {5, 3, 3, 0, 0}, seats({{11, "Me"}, {12, "Binh"}, {13, "An"}}))},
         4,
         {5, 3, 3, 0, 0},
         {3100}},
        {"the hand starts",
         {joinBody(0, {1, 1, 0, 0, 0}, two),
          startBody({1, 2}, 0, 0, 1, 100, 200, {true, true, false, false, false})},
         2,
         {3, 3, 0, 0, 0},
         {}},
        {"a count-down during a hand changes nothing",
         {joinBody(0, {1, 1, 0, 0, 0}, two), startBody({1, 2}, 0, 0, 1, 100, 200, {true, true}),
          Body(3012).boolean(false).intv(9).intv(0)},
         2,
         {3, 3, 0, 0, 0},
         {}},
        {"a newcomer during a hand watches",
         {joinBody(0, {1, 1, 0, 0, 0}, two), startBody({1, 2}, 0, 0, 1, 100, 200, {true, true}), newcomer()},
         2,
         {3, 3, 0, 5, 0},
         {}},
        {"a leave for chair 7 is ignored",
         {joinBody(0, {1, 1, 0, 0, 0}, two), Body(3008).byte(7)},
         1,
         {1, 1, 0, 0, 0},
         {}},
        {"the owner left alone in a hand waits again",
         {joinBody(0, {1, 1, 0, 0, 0}, two), startBody({1, 2}, 0, 0, 1, 100, 200, {true, true}),
          Body(3008).byte(1)},
         0,
         {3, 0, 0, 0, 0},
         {}},
        {"the showdown ends the hand",
         {joinBody(0, {1, 1, 0, 0, 0}, two), startBody({1, 2}, 0, 0, 1, 100, 200, {true, true}),
          summaryBody(400, 1, {{1, 400, 0, {{0, 400, 100200, {1, 2, 3, 4, 5}}}, {}}}, {}, {3, 4, 5},
                      {100200, 99800})},
         4,
         {3, 3, 0, 0, 0},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Closes the previous row's table; otherwise the next join would be taken by the
        // controller that is still open.
        resetModule();
        // The check below reads the whole record, so packets of the earlier rows must be gone.
        sent.clear();
        // Set again after the reset, so that the row joins as user 11.
        UserVO::userId = 11;
        for (const auto& p : row.packets) deliver(p);
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->getGameState(), row.state);
        EXPECT_EQ(controller()->getPlayerStatus(), row.statuses);
        std::vector<int> after;
        for (int id : sentCommands())
            if (id != 3002) after.push_back(id);
        EXPECT_EQ(after, row.sent);
    }
}

// Checks the view's side of sitting down in mid-hand: the seat appears although its player is only
// a viewer.
TEST_F(PokerTableViewTest, NewcomerDuringAHandIsSeatedAsWatcher) {
    joinThree();
    deliver(startBody({1, 2}, 0, 0, 1, 100, 200, {true, true, true}));
    deliver(newcomer());
    EXPECT_EQ(controller()->getStatus(3), PokerController::STATUS_VIEWER);
    EXPECT_TRUE(view()->getSeatOfChair(3)->isVisible());
}

// The first byte of 3010 is the chair, the second the reason. A kick of chair 1 leaves Me's reason
// at 0, and one of chair 0 stores the 4.
TEST_F(PokerTableViewTest, KickOnlyRecordsTheReceiversOwnReason) {
    joinThree();
    // A static that outlives a table, so the test gives it a known start value.
    RoomVO::outRoomReason = 0;
    deliver(Body(3010).byte(1).byte(4));
    EXPECT_EQ(RoomVO::outRoomReason, 0);
    deliver(Body(3010).byte(0).byte(4));
    EXPECT_EQ(RoomVO::outRoomReason, 4);
}

// Outside a running hand the button sends 3008 at once. During a hand it sends nothing and only
// switches a wish to leave on or off, with a tip for each switch.
TEST_F(PokerTableViewTest, QuitWaitsForTheHandOnlyWhileOneRuns) {
    struct Row {
        const char* name;
        std::vector<std::vector<char>> packets;
        int presses;
        std::vector<int> sent;
        // How many tips of each kind are on screen at the end: two presses in a running hand leave
        // one of each.
        size_t onTips, offTips;
    };
    const auto two = seats({{11, "Me"}, {12, "Binh"}});
    const auto start = startBody({1, 2}, 0, 0, 1, 100, 200, {true, true});
    // An empty summary is enough to end the hand: no pots, no shown cards, no chips.
    const auto showdown = summaryBody(0, 1, {}, {}, {}, {});
    const Row rows[] = {
        {"waiting leaves at once", {joinBody(0, {1, 0, 0, 0, 0}, seats({{11, "Me"}}))}, 1, {3008}, 0, 0},
        {"counting down leaves at once", {joinBody(0, {1, 1, 0, 0, 0}, two)}, 1, {3008}, 0, 0},
        {"a running hand toggles with a tip each way",
         {joinBody(0, {1, 1, 0, 0, 0}, two), start},
         2,
         {},
         1,
         1},
        {"after the hand leaves at once",
         {joinBody(0, {1, 1, 0, 0, 0}, two), start, showdown},
         1,
         {3008},
         0,
         0},
        {"watching leaves at once",
         {joinBody(0, {5, 3, 3, 0, 0}, seats({{11, "Me"}, {12, "Binh"}, {13, "An"}}))},
         1,
         {3008},
         0,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        UserVO::userId = 11;
        for (const auto& p : row.packets) deliver(p);
        // Marked after the packets, so requests caused by joining, such as a watcher's 3100, do
        // not count as answers to the button.
        const size_t from = sent.size();
        for (int i = 0; i < row.presses; ++i) view()->onQuitButtonClick(nullptr);
        frame();
        EXPECT_EQ(sentSince(from), row.sent);
        EXPECT_EQ(tips(testsupport::messageText("c_m1036")), row.onTips);
        EXPECT_EQ(tips(testsupport::messageText("c_m1035")), row.offTips);
    }
}

// The wish to leave outlasts the showdown. Nothing goes out with the summary; the next count-down
// (3012) sends the 3008.
TEST_F(PokerTableViewTest, LeaveAskedDuringAHandGoesAtTheNextCountDown) {
    startHand();
    view()->onQuitButtonClick(nullptr);
    const size_t from = sent.size();
    deliver(summaryBody(0, 1, {}, {}, {}, {}));
    EXPECT_TRUE(sentSince(from).empty());
    deliver(Body(3012).boolean(false).intv(5).intv(0));
    EXPECT_EQ(sentSince(from), std::vector<int>{3008});
}

// Positions run against the chair numbers, starting at the own chair.
TEST_F(PokerTableViewTest, SeatsAreNumberedFromTheReceiversChair) {
    joinThree(2);
    // Position = (own chair - chair + 5) % 5. With own chair 2, chair 0 gives 2, and chair 3 gives
    // (2 - 3 + 5) % 5 = 4.
    const int expected[] = {2, 1, 0, 4, 3};
    for (int chair = 0; chair < 5; ++chair) EXPECT_EQ(view()->getChairPos(chair), expected[chair]) << chair;
    // A chair outside the table has no position, and -1 says so.
    EXPECT_EQ(view()->getChairPos(7), -1);
    EXPECT_EQ(view()->getSeatOfChair(2)->getInfo().displayName, "Me");
    EXPECT_TRUE(view()->getSeat(0)->isOwnSeat());
}

// Chair 7 cannot be the receiver's, so neither the join nor the restore may seat anyone. The table
// stays open and has to survive the packets of a hand it never showed.
TEST_F(PokerTableViewTest, AnOwnChairOutsideTheTableIsRefused) {
    const std::vector<Seat> three = seats({{11, "Me"}, {12, "Binh"}, {13, "An"}});
    deliver(joinBody(7, {1, 1, 1, 0, 0}, three));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(controller()->numPlayerSit(), 0);
    EXPECT_FALSE(view()->getSeatOfChair(1)->isVisible());
    deliver(reconnectBody(7, {3, 3, 3, 0, 0}, three, 1, {0, 0, 0}, {{1, 2}, {3, 4}, {5, 6}}, {}, 0, 1));
    EXPECT_EQ(controller()->numPlayerSit(), 0);
    // Packets of a hand that was never shown change nothing and break nothing.
    deliver(startBody({40, 41}, 2, 0, 1, 100, 200, {true, true, true}));
    deliver(turnBody(1, 10, 100, 200, {1, 1, 1}));
    deliver(summaryBody(300, 1, {{1, 300, 0, {{1, 300, 1, {}}}, {}}}, {{1, 3, 4}}, {}, {0, 400, 0}));
    // Gives anything that those packets might have scheduled time to run before the seats are
    // checked again.
    advance(3);
    EXPECT_FALSE(view()->getSeatOfChair(1)->isVisible());
    // The right join afterwards seats the table as usual.
    deliver(joinBody(0, {1, 1, 1, 0, 0}, three));
    EXPECT_EQ(controller()->numPlayerSit(), 3);
    EXPECT_TRUE(view()->getSeatOfChair(1)->isVisible());
}

// Follows the start packet from the blinds, which are posted at once, to the last dealt card. The
// clock stops just after a deal step, so both the finished and the pending cards can be checked.
TEST_F(PokerTableViewTest, HandStartPostsBlindsAndDealsInTurn) {
    struct Row {
        const char* name;
        int32_t small, big;
        // The chip state expected at the small blind: -1 normally, but -2, the big blind's state,
        // when both blinds are equal.
        int smallState;
    };
    for (const Row& row : {Row{"blinds 100/200", 100, 200, -1}, Row{"equal blinds", 200, 200, -2}}) {
        SCOPED_TRACE(row.name);
        resetModule();
        UserVO::userId = 11;
        joinThree();
        deliver(startBody({40, 41}, 2, 0, 1, row.small, row.big, {true, true, true}));
        EXPECT_EQ(view()->getChipBet(0)->getState(), row.smallState);
        EXPECT_EQ(view()->getChipBet(0)->getMoney(), row.small);
        // The argument is a position: chair 1, the big blind, sits at (0 - 1 + 5) % 5 = 4.
        EXPECT_EQ(view()->getChipBet(4)->getState(), -2);
        EXPECT_EQ(view()->getSeat(0)->getProfile()->getShownMoney(), 100000 - row.small);
        EXPECT_TRUE(view()->getDealerButton()->isVisible());
        // The start packet has brought the cards, but the deal has not reached them yet.
        EXPECT_FALSE(view()->getSeat(0)->getHoleCard(0)->isVisible());
        // Six cards, half a second apart, from chair 0 (after the dealer, chair 2): own cards first.
        advance(1.05f);
        EXPECT_TRUE(view()->getSeat(0)->getHoleCard(0)->isVisible());
        EXPECT_TRUE(view()->getSeat(0)->getHoleCard(1)->isVisible());
        EXPECT_FALSE(view()->getSeatOfChair(1)->getHoleCard(0)->isVisible());
        // Now at 3.15 s, past the sixth and last card at 3.0 s, which goes to chair 2.
        advance(2.1f);
        EXPECT_TRUE(view()->getSeatOfChair(2)->getHoleCard(1)->isVisible());
        EXPECT_EQ(view()->getSeat(0)->getHoleCard(0)->getId(), 40);
    }
}

// Follows one turn from the server's flags to the bytes sent back, first for a call and then for a
// raise through the slider.
TEST_F(PokerTableViewTest, TurnOffersTheAllowedButtonsAndTapsSendTheAction) {
    startHand();
    advance(4);
    PokerControlAction* bar = view()->getActionBar();
    // The flags allow tags 0, 3 and 6, with 200 to call and a minimum bet of 400.
    deliver(turnBody(0, 15, 200, 400, {1, 0, 0, 1, 0, 0, 1, 0}));
    EXPECT_TRUE(bar->getOwnRow()->isVisible());
    EXPECT_FALSE(bar->getPreRow()->isVisible());
    for (int tag = 0; tag < 8; ++tag) {
        auto* b = bar->getOwnButton(tag);
        const bool shown = tag == 0 || tag == 3 || tag == 6;
        // A tag may have no button in this row, and then there is nothing to check.
        if (b) {
            EXPECT_EQ(b->isVisible(), shown) << tag;
        }
    }
    // The allowed buttons stand 200 apart in tag order, and the hidden ones leave no gap.
    EXPECT_EQ(bar->getOwnButton(0)->getPositionX(), -500);
    EXPECT_EQ(bar->getOwnButton(3)->getPositionX(), -300);
    EXPECT_EQ(bar->getOwnButton(6)->getPositionX(), -100);

    const size_t from = sent.size();
    bar->onClickAction(bar->getOwnButton(3));
    ASSERT_EQ(sentSince(from), std::vector<int>{3019});
    // The action as a short, then the money as an int, high byte first: action 3 with the 200 to
    // call.
    EXPECT_EQ(sent.back().payload, (Bytes{0, 3, 0, 0, 0, 200}));

    // Raise opens the slider; plus steps by the table bet, confirm sends the whole value.
    bar->onClickAction(bar->getOwnButton(6));
    PokerBetRuler* ruler = bar->getRuler();
    ASSERT_NE(ruler, nullptr);
    // The raise button makes way while the slider is open.
    EXPECT_FALSE(bar->getOwnButton(6)->isVisible());
    ruler->onPlus(nullptr);
    EXPECT_EQ(ruler->getValue(), 400);  // no top: the range holds the minimum bet
    ruler->onConfirm(nullptr);
    frame();
    // 0x0190 is 400, the slider's value, sent with action 6.
    EXPECT_EQ(sent.back().payload, (Bytes{0, 6, 0, 0, 1, 0x90}));
    EXPECT_EQ(bar->getRuler(), nullptr);
}

// Here the range has room to move: it runs from the minimum bet of 400 to the all-in of 1000, and
// every step has to end inside it.
TEST_F(PokerTableViewTest, BetSliderRunsToTheAllInAmount) {
    startHand();
    PokerControlAction* bar = view()->getActionBar();
    deliver(turnBody(0, 15, 0, 400, {1, 0, 1, 0, 0, 1, 0, 1}, -1, 1000, 0));
    bar->onClickAction(bar->getOwnButton(5));
    PokerBetRuler* ruler = bar->getRuler();
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->getRange().bottom, 400);
    EXPECT_EQ(ruler->getRange().top, 1000);
    // maxBet is 0 and allIn 1000 in this turn, so the top button offered is the all-in one.
    EXPECT_FALSE(ruler->getButton(PokerBetRuler::MAX_BET)->isVisible());
    EXPECT_TRUE(ruler->getButton(PokerBetRuler::ALL_IN)->isVisible());
    ruler->onHalf(nullptr);
    EXPECT_EQ(ruler->getValue(), 400);  // half pot 300 is below the bottom
    ruler->onTop(nullptr);
    EXPECT_EQ(ruler->getValue(), 1000);
    // The label groups thousands with a dot.
    EXPECT_EQ(ruler->getValueLabel()->getString(), "1.000");
    ruler->onMinus(nullptr);
    // One step is the table bet of 200 from the join: 1000 - 200 = 800.
    EXPECT_EQ(ruler->getValue(), 800);
    // A street closes the bar and the slider.
    deliver(streetBody(2, {0, 4, 8}));
    frame();
    EXPECT_EQ(bar->getRuler(), nullptr);
    EXPECT_FALSE(bar->getOwnRow()->isVisible());
}

// While another chair is to act, Me sees the preselection row. The server decides what is ticked
// in it, both with the turn packet and with 3025.
TEST_F(PokerTableViewTest, PreselectionRowFollowsTheServer) {
    startHand();
    PokerControlAction* bar = view()->getActionBar();
    deliver(turnBody(1, 15, 200, 400, {1, 1, 0, 0, 1, 1, 1, 1}, 4));
    EXPECT_TRUE(bar->getPreRow()->isVisible());
    // Flag 5 is set in the packet, yet this row has no button for that tag.
    EXPECT_EQ(bar->getPreButton(5), nullptr);
    EXPECT_TRUE(bar->getPreButton(4)->isVisible());
    EXPECT_TRUE(bar->isPreSelected(4));
    deliver(turnBody(2, 15, 200, 400, {1, 1, 0, 0, 1, 0, 0, 0}, 8));
    // The new turn names 8 in place of 4, so the old tick must not stay.
    EXPECT_FALSE(bar->isPreSelected(4));

    const size_t from = sent.size();
    bar->selectAction(bar->getPreButton(1));
    EXPECT_EQ(sentSince(from), std::vector<int>{3019});
    // A preselection goes out as a normal 3019, here action 1 with the 200 to call.
    EXPECT_EQ(sent.back().payload, (Bytes{0, 1, 0, 0, 0, 200}));
    deliver(Body(3025).shortv(1).shortv(1));
    EXPECT_TRUE(bar->isPreSelected(1));
    deliver(Body(3025).shortv(0).shortv(0));
    // Two zeros clear the selection; they must not be taken as a tick on action 0.
    EXPECT_FALSE(bar->isPreSelected(1));
    EXPECT_FALSE(bar->isPreSelected(0));
}

// The reminder's interval is the turn length less 3 s, so the 8 s turn sounds after 5 s. The clock
// is stopped at 4.9 s and 5.1 s to catch it from both sides.
TEST_F(PokerTableViewTest, TurnRingAndTimeUpReminder) {
    startHand();
    deliver(turnBody(0, 8, 0, 400, {1, 0, 1}));
    advance(4.9f);
    const size_t before = count("timeup");
    // The reminder comes every (turn - 3) seconds.
    advance(0.2f);
    EXPECT_EQ(count("timeup"), before + 1);
    // A turn of 3 s or less sounds at once and runs no negative ring; the old reminder stops.
    deliver(turnBody(1, 2, 0, 400, {1}));
    EXPECT_EQ(count("timeup"), before + 2);
    // The first turn's reminder would sound again 10 s after its start. This runs to 11.1 s, so
    // the unchanged count proves that it was stopped.
    advance(6);
    EXPECT_EQ(count("timeup"), before + 2);
    // A long turn starts the ring inside the circle.
    EXPECT_EQ(GameProfile::timerStartPercent(40, 10), 0);
    // The start percentage stays within 0 to 100, whichever side the input overshoots.
    EXPECT_EQ(GameProfile::timerStartPercent(-5, 10), 100);
}

// Covers a bet, a fold by another player, the receiver's own fold and the gathering of the chips.
// Folded cards are told by the number of sprites in the view, since they fly as extra ones.
TEST_F(PokerTableViewTest, ActionsMoveChipsAndFoldsFlyCards) {
    startHand();
    // Lets the deal finish, so that no card still on its way disturbs the sprite counts.
    advance(4);
    deliver(actionBody(2, 3, 200));
    // Chip stacks are kept by position, so the packet's chair 2 has to be translated first.
    PokerChipBet* chip = view()->getChipBet(view()->getChairPos(2));
    EXPECT_EQ(chip->getMoney(), 200);
    EXPECT_EQ(view()->getSeatOfChair(2)->getProfile()->getShownMoney(), 100000 - 200);

    const size_t cardsBefore = eng::findByTypeName(view(), "Sprite").size();
    deliver(actionBody(1, 1, 0));
    EXPECT_FALSE(view()->getSeatOfChair(1)->getHoleCard(0)->isVisible());
    // A folded player's chip state is the action number 1.
    EXPECT_EQ(view()->getChipBet(view()->getChairPos(1))->getState(), 1);
    // Two extra sprites stand in for the hidden hole cards and are gone again 1.1 s later.
    EXPECT_EQ(eng::findByTypeName(view(), "Sprite").size(), cardsBefore + 2);
    advance(1.1f);
    EXPECT_EQ(eng::findByTypeName(view(), "Sprite").size(), cardsBefore);
    // The receiver's own fold greys the cards and flies nothing.
    deliver(actionBody(0, 1, 0));
    EXPECT_EQ(eng::findByTypeName(view(), "Sprite").size(), cardsBefore);
    // Me still sees the folded cards, only greyed.
    EXPECT_EQ(view()->getSeat(0)->getHoleCard(0)->getFace()->getColor(), PokerDeck::kGrey);
    // An action for chair 9 is dropped.
    deliver(actionBody(9, 3, 100));

    // Gathering moves the chips into the pot.
    deliver(potBody(700));
    EXPECT_EQ(view()->getCurrentPot(), 700);
    // The pot's figure is right at once, but the chips need this time to slide in before they are
    // hidden and emptied.
    advance(1.1f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(view()->getChipBet(i)->isVisible()) << i;
        EXPECT_EQ(view()->getChipBet(i)->getMoney(), 0) << i;
    }
}

// The cards of a street appear at once face down and turn up later. Each packet brings new cards
// only, and they go to the next free places.
TEST_F(PokerTableViewTest, CommunityCardsTurnUpStreetByStreet) {
    startHand();
    deliver(streetBody(2, {0, 4, 8}));
    // The third card is already placed while its face is still to come.
    EXPECT_TRUE(view()->getCommunityCard(2)->isVisible());
    advance(1.6f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(view()->getCommunityCard(i)->getFace()->isVisible()) << i;
    EXPECT_FALSE(view()->getCommunityCard(3)->isVisible());
    // The last two streets arrive with no time between them, so the fourth card must keep its
    // place and id when the fifth comes.
    deliver(streetBody(3, {12}));
    deliver(streetBody(4, {16}));
    advance(0.6f);
    EXPECT_EQ(view()->getCommunityCard(3)->getId(), 12);
    EXPECT_TRUE(view()->getCommunityCard(4)->getFace()->isVisible());
}

// Three pots at 2 s each are paid from the end of the list. The total shrinks with each payment:
// 600 - 100 = 500, - 200 = 300, - 300 = 0.
TEST_F(PokerTableViewTest, ShowdownPaysPotsOneByOneFromTheLast) {
    startHand();
    advance(4);
    const Ids board = {0, 4, 8, 21, 33};
    deliver(streetBody(2, {0, 4, 8}));
    deliver(streetBody(3, {21}));
    deliver(streetBody(4, {33}));
    // Every pot has a different winner, so the win sign that is visible tells which pot is being
    // paid.
    const std::vector<Pot> list = {
        {1, 300, 0, {{1, 300, 100100, {0, 1, 8, 21, 33}}}, {33}},
        {4, 200, 1, {{2, 200, 100000, {0, 4, 8, 12, 16}}}, {}},
        {10, 100, 2, {{0, 100, 99900, {0, 21, 33, 40, 41}}}, {}},
    };
    deliver(summaryBody(600, 2, list, {{1, 1, 2}, {2, 12, 16}}, board, {99900, 100100, 100000}));
    // The last pot goes at once, to Me.
    EXPECT_TRUE(view()->getSeat(0)->getSplitWin()->isVisible());
    EXPECT_EQ(view()->getSummaryTotal(), 500);
    EXPECT_TRUE(view()->getBanner()->isVisible());
    EXPECT_TRUE(view()->getSeatOfChair(1)->getEndCard(0)->isVisible());
    EXPECT_FALSE(view()->getSeatOfChair(1)->getSplitWin()->isVisible());
    // Just past the 2 s per pot, so exactly one more payment has happened.
    advance(2.05f);
    EXPECT_TRUE(view()->getSeatOfChair(2)->getSplitWin()->isVisible());
    EXPECT_EQ(view()->getSummaryTotal(), 300);
    EXPECT_FALSE(view()->getSeatOfChair(1)->getSplitWin()->isVisible());
    advance(2.05f);
    EXPECT_TRUE(view()->getSeatOfChair(1)->getSplitWin()->isVisible());
    EXPECT_EQ(view()->getSummaryTotal(), 0);
    // The stack the packet gives for the winner of the last paid pot.
    EXPECT_EQ(view()->getSeatOfChair(1)->getChipPoker(), 100100);
    // The pair of aces glows on the board: card 0 in the best five and of the pair's rank.
    EXPECT_TRUE(view()->getCommunityCard(0)->isGlowing());
    // Place 1 holds card 4, which is missing from the winning five {0, 1, 8, 21, 33}, so it is
    // greyed.
    EXPECT_EQ(view()->getCommunityCard(1)->getFace()->getColor(), PokerDeck::kGrey);
}

// A watcher who joins in the middle of the payout asks for the hand and gets 3100. The view has to
// work out from the elapsed seconds which pots are already paid and carry on from there.
TEST_F(PokerTableViewTest, WatcherRestoresTheRunningHand) {
    deliver(joinBody(0, {5, 3, 3, 0, 0}, seats({{11, "Me"}, {12, "Binh"}, {13, "An"}})));
    ASSERT_NE(view(), nullptr);
    const std::vector<Pot> list = {{1, 100, 0, {{1, 100, 1, {}}}, {}},
                                   {1, 200, 1, {{2, 200, 1, {}}}, {}},
                                   {1, 300, 2, {{2, 300, 1, {}}}, {}}};
    // Seven seconds have passed at 5 s per pot. In the actions, 0 for chair 1 means still in and 1
    // for chair 2 means folded.
    deliver(viewInfoBody(600, 7, 5, list, 2, 600, {false, true, true, false, false, true, true}, {0, 0, 1},
                         {{}, {1, 2}, {3, 4}}, {5, 6, 7, 8, 9}, 1));
    // Seven seconds into pots of five: pot 2 is paid; pots 1 and 0 come at 0 and 5 s.
    EXPECT_EQ(view()->getSummaryTotal(), 300 - 200);
    EXPECT_TRUE(view()->getSeatOfChair(2)->getSplitWin()->isVisible());
    EXPECT_FALSE(view()->getSeatOfChair(1)->getSplitWin()->isVisible());
    // One full pot interval later it is the turn of pot 0, which chair 1 wins.
    advance(5.05f);
    EXPECT_TRUE(view()->getSeatOfChair(1)->getSplitWin()->isVisible());
    // Chair 1 turned its cards up; chair 2 folded and shows none.
    EXPECT_TRUE(view()->getSeatOfChair(1)->getEndCard(0)->isVisible());
    EXPECT_FALSE(view()->getSeatOfChair(2)->getHoleCard(0)->isVisible());
    // The restored board lies open at once, with no turning over as in a live street.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(view()->getCommunityCard(i)->isFaceUp()) << i;
    EXPECT_TRUE(view()->getDealerButton()->isVisible());
}

// The restore puts Me in chair 1 with the hand in progress, and the client confirms it with 3107.
// Binh's cards come as -1, as they are not known to Me.
TEST_F(PokerTableViewTest, ReconnectionRestoresTheHandAndTellsTheServer) {
    deliver(reconnectBody(1, {3, 3, 0, 0, 0}, seats({{12, "Binh"}, {11, "Me"}}), 1, {0, 1},
                          {{-1, -1}, {20, 30}}, {5, 6, 7}, 900, 0));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(controller()->getGameState(), PokerController::STATE_RESTORED);
    EXPECT_EQ(controller()->getMyChair(), 1);
    // Position 0 is the own seat, here chair 1, so it shows the second hole list {20, 30}.
    EXPECT_EQ(view()->getSeat(0)->getHoleCard(0)->getId(), 20);
    EXPECT_EQ(view()->getSeat(0)->getProfile()->getShownMoney(), 100000);
    EXPECT_EQ(view()->getCurrentPot(), 900);
    EXPECT_TRUE(view()->getCommunityCard(2)->isFaceUp());
    // Three board cards came, so the fourth place stays empty.
    EXPECT_FALSE(view()->getCommunityCard(3)->isVisible());
    std::vector<int> after;
    // The chat history request (3002) is left out, as in the state table above.
    for (int id : sentCommands())
        if (id != 3002) after.push_back(id);
    EXPECT_EQ(after, std::vector<int>{3107});
    EXPECT_TRUE(controller()->canReqQuit());
}

// The two offers act differently: 3023 opens the buy-in straight away, while 3032 shows a button
// and keeps the offer until it is pressed. The chips themselves arrive with 3020.
TEST_F(PokerTableViewTest, TopUpOffersOpenTheBuyInAtTheTable) {
    joinThree();
    deliver(offerBody(3023, 1000, 100000, 40000, 0, 0));
    PokerBuyChipPopup* buy = popup();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isInTable());
    EXPECT_FALSE(buy->isAutoBoxTicked());
    // The top is the smaller of the offer's maximum and the player's gold: 100000 against 40000
    // gives 40000.
    EXPECT_EQ(buy->getRange().top, 40000);
    EXPECT_EQ(buy->getValue(), 20000);
    const size_t from = sent.size();
    buy->onConfirmBtnClicked(nullptr);
    frame();
    EXPECT_EQ(sentSince(from), std::vector<int>{3020});
    // 0x4E20 is 20000, the popup's preset value, sent as an int ahead of the remaining bytes.
    EXPECT_EQ(sent.back().payload, (Bytes{0, 0, 0x4E, 0x20, 0, 0, 0}));
    EXPECT_EQ(popup(), nullptr);

    // The button's offer is the last one sent.
    deliver(offerBody(3032, 500, 9000, 7000, 1, 0));
    deliver(offerBody(3032, 2000, 8000, 50000, 1, 0));
    EXPECT_TRUE(view()->getGetMoneyButton()->isVisible());
    // The second offer has replaced the first, whose minimum was 500.
    EXPECT_EQ(view()->getPendingOffer().minimum, 2000);
    view()->onGetMoneyClick(nullptr);
    ASSERT_NE(popup(), nullptr);
    // This time the maximum of 8000 is the limit, as the gold of 50000 exceeds it.
    EXPECT_EQ(popup()->getRange().top, 8000);
    EXPECT_TRUE(popup()->isAutoBoxTicked());

    // Chips bought reach the seat and the player's own table gold.
    deliver(Body(3020).intv(5000).shortv(0));
    // The bought chips are added to the stack: 100000 + 5000.
    EXPECT_EQ(view()->getSeat(0)->getChipPoker(), 105000);
    EXPECT_EQ(PokerData::pokerGold, 105000);
    deliver(Body(3020).intv(5000).shortv(6));
    // Chair 6 does not exist, so the second 5000 goes to nobody.
    EXPECT_EQ(view()->getSeat(0)->getChipPoker(), 105000);
}

// The count-down needs two players. It goes on when the third one leaves and ends when Me is
// alone, where a status text takes its place.
TEST_F(PokerTableViewTest, LeavingPlayersClearTheirSeats) {
    joinThree();
    deliver(Body(3012).boolean(false).intv(5).intv(0));
    // The count-down object stays available throughout; having a parent is what tells whether it
    // is on screen.
    EXPECT_TRUE(view()->getCountDown()->getParent() != nullptr);
    deliver(Body(3008).byte(2));
    EXPECT_FALSE(view()->getSeatOfChair(2)->isVisible());
    EXPECT_TRUE(view()->getCountDown()->getParent() != nullptr);
    deliver(Body(3008).byte(1));
    EXPECT_EQ(view()->getCountDown()->getParent(), nullptr);
    EXPECT_TRUE(view()->getStatusText(0)->isVisible());
    EXPECT_EQ(count("out"), 2u);
}

// The own table gold is static and follows the seat's stack while the table is open, so closing
// has to set it back to 0.
TEST_F(PokerTableViewTest, LeavingTheTableClearsTheOwnTableGold) {
    joinThree();
    EXPECT_EQ(PokerData::pokerGold, 100000);
    // The gold is read only after the table is closed, its scene popped and two frames have run.
    SocketListenerPoker::closeTable("Poker");
    director()->popScene();
    frame();
    frame();
    EXPECT_EQ(PokerData::pokerGold, 0);
}

}  // namespace
}  // namespace poker_test

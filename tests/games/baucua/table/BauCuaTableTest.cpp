/*
 * Drives the Bau Cua table from its socket listener and from touches, and checks labels, door
 * glows, sounds, sent commands and the static balance. Small builders write the packet bodies; a
 * room info opens the table, and later packets act on that open table. Timed effects such as the
 * shake, the blink and the payout numbers are checked just before and just after their moment by
 * moving the clock. The last fixture saves pictures of the table at four stages of a round.
 */
#include <string>
#include <vector>

#include "DoorTableSupport.h"
#include "engine/label/Label.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/baucua/BC_BatDia.h"
#include "games/baucua/BC_BetView.h"
#include "games/baucua/BC_ChipBtn.h"
#include "games/baucua/BC_GameView.h"
#include "games/baucua/BC_HistoryView.h"
#include "games/baucua/BC_SlotItem.h"
#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/SocketListenerBauCua.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "lobby/ProfileView.h"
#include "lobby/RankIngame.h"
#include "support/SceneChecks.h"
#include "ui/BonusNum.h"
#include "ui/NumberLabelUtil.h"

using namespace doortable;
namespace ids = BauCuaCommandIds;

namespace {

struct DoorTotal {
    int32_t door, total, own;
};

// The history is optional, and without it a zero count is still written. Each round is a list of
// door numbers in which a repeated number means that the face came up more than once.
Body roomInfo(int32_t gold, int32_t seconds, int32_t phase, const std::vector<int32_t>& chips,
              const std::vector<std::vector<int>>& history = {}) {
    Body b(ids::kRoomInfo);
    b.intv(kMe).intv(gold).intv(2).str("").str("Hoa").intv(seconds).intv(phase);
    intList(b, chips);
    b.shortv(static_cast<int>(history.size()));
    for (const auto& round : history) shortList(b, round);
    return b;
}

// Takes any number of door entries, so one echo can mix valid doors with one off the board. gold
// is the bettor's balance after the bet, not before it.
Body betEcho(int64_t who, int32_t gold, int32_t amount, int32_t bettors,
             const std::vector<DoorTotal>& doors) {
    Body b(ids::kBet);
    b.longv(who).intv(gold).intv(amount).intv(bettors).shortv(static_cast<int>(doors.size()));
    for (const DoorTotal& d : doors) b.intv(d.door).intv(d.total).intv(d.own);
    return b;
}

// Pairs of a door and how many times it came up. Doors from 6 upwards have no die face of their
// own and appear as extra winning doors.
Body result(const std::vector<std::pair<int, int>>& doors) {
    Body b(ids::kGameResult);
    b.shortv(static_cast<int>(doors.size()));
    for (const auto& d : doors) b.intv(d.first).intv(d.second);
    return b;
}

Body roundStart(int32_t session, int32_t seconds, const std::vector<int32_t>& chips) {
    Body b(ids::kGameStart);
    b.intv(session).intv(seconds);
    intList(b, chips);
    return b;
}

class BauCuaTableTest : public DoorTableTest {
protected:
    BC_GameView* view() const {
        eng::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<BC_GameView*>(running->getChildByTag(BC_GameView::kViewTag)) : nullptr;
    }
    // Opens the table with 50000 gold, 16 seconds left and three past rounds, numbers the tests
    // rely on. It returns void because ASSERT_NE needs that, and a failure here ends join() but
    // not the test that called it.
    void join(const std::vector<int32_t>& chips = {1000, 5000, 10000, 50000, 100000}, int32_t phase = 0) {
        deliver(listener, roomInfo(50000, 16, phase, chips, {{2, 2, 5}, {3, 3, 3}, {9}}));
        ASSERT_NE(view(), nullptr);
    }
    SocketListenerBauCua listener;
};

TEST_F(BauCuaTableTest, ChipBarStateByChipListAndSelection) {
    struct Row {
        std::vector<int32_t> chips;
        int select;
        int64_t bet;       // what a bet carries
        int indexAfter;    // the stored selection after it
        int enabledChips;  // chips that take a touch
    };
    // A selection outside the list ends on the last chip: with three chips, both 4 and -1 give
    // index 2 and a bet of 1000. With seven values there are still five buttons, yet index 6 stays
    // selectable and bets 7. An empty list bets 0.
    const std::vector<Row> rows = {
        {{100, 500, 1000}, 4, 1000, 2, 3},   {{100, 500, 1000}, -1, 1000, 2, 3},
        {{100, 500, 1000}, 1, 500, 1, 3},    {{1, 2, 3, 4, 5, 6, 7}, 4, 5, 4, 5},
        {{1, 2, 3, 4, 5, 6, 7}, 6, 7, 6, 5}, {{}, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Labels a row by chip count and selection: three chips with selection 4 give 35. Adding 1
        // keeps a selection of -1 from wrapping round in the unsigned cast.
        SCOPED_TRACE(r.chips.size() * 10 + static_cast<size_t>(r.select + 1));
        BC_BetView* bar = BC_BetView::create();
        bar->setBetsValue(r.chips);
        bar->doSelectChip(r.select);
        EXPECT_EQ(bar->hasChips(), !r.chips.empty());
        EXPECT_EQ(bar->getCurChipSelected(), r.bet);
        EXPECT_EQ(bar->getSelectedIndex(), r.indexAfter);
        int enabled = 0;
        for (int i = 0; i < BC_BetView::kChips; ++i) enabled += bar->getChip(i)->isEnabled();
        EXPECT_EQ(enabled, r.enabledChips);
        // The buttons start off, and switch together.
        EXPECT_FALSE(bar->getReBetButton()->isEnabled());
        bar->setControl(true);
        EXPECT_TRUE(bar->getX2Button()->isEnabled());
        EXPECT_EQ(bar->getReBetButton()->getOpacity(), 255);
    }
}

TEST_F(BauCuaTableTest, TablePacketsBeforeTheRoomInfoChangeNothing) {
    // Without a table there is nothing to apply these to, so both packets must be ignored and must
    // not open one themselves.
    deliver(listener, betEcho(kMe, 40000, 1000, 1, {{2, 1000, 1000}}));
    deliver(listener, roundStart(7, 20, {1000}));
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(SocketListenerBauCua::gameController, nullptr);
}

TEST_F(BauCuaTableTest, RoomInfoOpensTheTableOnceAndRefillsIt) {
    join({1000, 5000}, 1);
    BC_GameView* table = view();
    EXPECT_EQ(SocketListenerBauCua::gameController, table->getBaseController());
    EXPECT_EQ(table->getSeat()->getShownMoney(), 50000);
    EXPECT_EQ(table->getBetView()->getBetsValue(), (std::vector<int32_t>{1000, 5000}));
    // Phase 1 shows the wait text but betting stays open; the ring assumes a 20 s phase.
    EXPECT_EQ(table->getStatusLabel()->getString(), testsupport::messageText("t_m75"));
    EXPECT_TRUE(table->isBetAllowed());
    frame();
    // 16 of the assumed 20 seconds remain, which is 80 percent. The tolerance of 1 covers the
    // frame that has just passed.
    EXPECT_NEAR(table->getRing()->getPercentage(), 80, 1);
    ASSERT_EQ(table->getHistoryView()->getRounds().size(), 3u);
    EXPECT_EQ(table->getHistoryView()->getRounds()[0].getSlotResult(), (std::vector<int>{2, 2, 5}));
    // The third round holds just door 9, which has no die face, so it stays in the history as a
    // round with an empty face list.
    EXPECT_TRUE(table->getHistoryView()->getRounds()[2].getSlotResult().empty());
    // The quit button shows; the table labels do not.
    TableInfoView* bar = table->getTableInfoView();
    EXPECT_TRUE(bar->getQuitButton()->isVisible());
    EXPECT_FALSE(bar->getTableLabel()->isVisible());
    EXPECT_EQ(sentCommands(), (std::vector<int>{3002}));

    const size_t scenes = director()->getSceneCount();
    // A second room info refills the same view: the pointer and the scene count stay as they were,
    // while the money and the status text change.
    deliver(listener, roomInfo(42000, 5, 0, {500}));
    EXPECT_EQ(view(), table);
    EXPECT_EQ(director()->getSceneCount(), scenes);
    EXPECT_EQ(table->getSeat()->getShownMoney(), 42000);
    EXPECT_EQ(table->getStatusLabel()->getString(), testsupport::messageText("t_m74"));
}

TEST_F(BauCuaTableTest, DoorTouchesSendTheChipValueOnlyWhileBettingIsOpen) {
    join({}, 0);
    BC_GameView* table = view();
    // No chips yet: a touch sends nothing.
    table->getSlot(3)->onSlotClicked(nullptr);
    EXPECT_EQ(sentCount(ids::kBet), 0u);
    // A round start brings the chips but closes betting while the bowl shakes for about 2 s. The
    // touch that follows therefore sends nothing, although a chip value is available by now.
    deliver(listener, roundStart(8, 20, {1000, 5000, 10000}));
    EXPECT_FALSE(table->isBetAllowed());
    table->getSlot(3)->onSlotClicked(nullptr);
    EXPECT_EQ(sentCount(ids::kBet), 0u);
    advance(2.1f);  // the shake is over
    EXPECT_TRUE(table->isBetAllowed());
    EXPECT_EQ(table->getStatusLabel()->getString(), testsupport::messageText("t_m74"));
    director()->tapNode(table->getBetView()->getChip(2));
    frame();
    EXPECT_EQ(table->getBetView()->getSelectedIndex(), 2);
    table->getSlot(3)->onSlotClicked(nullptr);
    // A bet carries the door and the chip's value, not its index: chip 2 of {1000, 5000, 10000} is
    // sent as 10000.
    EXPECT_EQ(lastSent(ids::kBet), ints({3, 10000}));
    table->onBetX2BtnClicked(nullptr);
    table->onReBetBtnClicked(nullptr);
    // The two handlers send different commands: onBetX2BtnClicked sends kDoubleBets and
    // onReBetBtnClicked sends kCancelBets.
    EXPECT_EQ(sentCount(ids::kDoubleBets), 1u);
    EXPECT_EQ(sentCount(ids::kCancelBets), 1u);
}

TEST_F(BauCuaTableTest, SessionNumberFollowsRoundStartAndTableInfo) {
    join();
    BC_GameView* table = view();
    // The room info carries no session: the number waits for the round or the table info.
    EXPECT_EQ(table->getSessionLabel()->getString(), "");
    deliver(listener, roundStart(812, 20, {1000}));
    EXPECT_EQ(table->getSessionLabel()->getString(), "812");
    EXPECT_TRUE(table->getSessionLabel()->isVisible());
    Body info(ids::kUpdateTableInfo);
    // The fourth int is the session and the fifth the number of bettors. The list of doors is
    // empty, so the labels are all that this packet is checked for.
    info.intv(7).intv(100).intv(0).intv(813).intv(3).shortv(0);
    deliver(listener, info);
    EXPECT_EQ(table->getSessionLabel()->getString(), "813");
    EXPECT_EQ(table->getBettorsLabel()->getString(), "3");
}

TEST_F(BauCuaTableTest, BetEchoesUpdateTotalsOwnTotalsAndTheSeat) {
    join();
    BC_GameView* table = view();
    // Another player's bet: totals and bettors, never the own totals or the seat.
    deliver(listener, betEcho(77, 900, 5000, 2, {{4, 5000, 5000}}));
    EXPECT_EQ(table->getSlot(4)->getTotalLabel()->getNumber(), 5000);
    EXPECT_EQ(table->getSlot(4)->getOwnLabel()->getNumber(), 0);
    EXPECT_FALSE(table->getSlot(4)->getOwnLabel()->isVisible());
    EXPECT_EQ(table->getSeat()->getShownMoney(), 50000);
    EXPECT_EQ(table->getBettorsLabel()->getString(), "2");
    // The own echo: an entry naming a door off the board is skipped, the rest applied.
    deliver(listener, betEcho(kMe, 45000, 5000, 3, {{20, 1, 1}, {4, 10000, 5000}, {12, 700, 0}}));
    EXPECT_EQ(table->getSlot(4)->getOwnLabel()->getNumber(), 5000);
    EXPECT_TRUE(table->getSlot(4)->getOwnLabel()->isVisible());
    EXPECT_EQ(table->getSlot(12)->getTotalLabel()->getNumber(), 700);
    EXPECT_EQ(table->getSeat()->getShownMoney(), 45000);
    EXPECT_EQ(UserVO::getGold(), 45000);
    EXPECT_TRUE(table->getBetView()->getX2Button()->isEnabled());
    EXPECT_EQ(count("getchip"), 1u);
}

TEST_F(BauCuaTableTest, ResultShowsTheFacesBlinksTheDoorsAndGrowsTheHistory) {
    join();
    BC_GameView* table = view();
    // Door 2 came up twice and door 5 once, which fills the three dice. Door 11 has no die, so the
    // bowl leaves it out, but it must glow with the others later.
    deliver(listener, result({{2, 2}, {5, 1}, {11, 1}}));
    std::vector<std::string> shown;
    for (auto* s : table->getBowl()->getShown()) shown.push_back(s->getDisplayName());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"game/baucua/r2.png", "game/baucua/r2.png", "game/baucua/r5.png"}));
    EXPECT_EQ(table->getStatusLabel()->getString(), testsupport::messageText("t_m92"));
    // The three rounds from join() plus this result.
    EXPECT_EQ(table->getHistoryView()->getRounds().size(), 4u);
    EXPECT_EQ(count("dice"), 1u);
    // The blink waits: nothing glows at 4.4 s, and the winning doors do by 4.7 s. Door 3, which
    // did not win, stays dark.
    advance(4.4f);
    EXPECT_FALSE(table->getSlot(11)->getGlow()->isVisible());
    advance(0.3f);
    EXPECT_TRUE(table->getSlot(2)->getGlow()->isVisible());
    EXPECT_TRUE(table->getSlot(11)->getGlow()->isVisible());
    EXPECT_FALSE(table->getSlot(3)->getGlow()->isVisible());
    // A round of only further doors gives an empty row; far more faces than three dice show
    // at most three.
    st_BauCuaHistory odd;
    // A count of 1000000 must stop after three faces and not unroll in full, and door 9 adds none.
    odd.slots = {{4, 1000000}, {9, 1}};
    EXPECT_EQ(odd.getSlotResult(), (std::vector<int>{4, 4, 4}));
}

// Each entry is a door, a zero and the amount paid on it. change is the player's net result and is
// sent apart from the door amounts.
Body payout(int32_t change, int32_t gold, const std::vector<std::pair<int, int32_t>>& doors) {
    Body b(ids::kGameResultDetail);
    b.intv(change).intv(gold).shortv(static_cast<int>(doors.size()));
    for (const auto& d : doors) b.intv(d.first).intv(0).intv(d.second);
    return b;
}

TEST_F(BauCuaTableTest, PayoutShowsEachDoorsNumberAndTheChangeOnlyWhenThereIsOne) {
    join();
    BC_GameView* table = view();
    // The floating tips stand straight on the running scene.
    auto tips = [] {
        size_t n = 0;
        for (BonusNum* b : eng::findAllOfType<BonusNum>(director()->getRunningScene()))
            n += b->getParent() && b->getParent()->getParent() == director()->getRunningScene();
        return n;
    };
    auto doorNumbers = [table](int door) {
        size_t n = 0;
        for (BonusNum* b : eng::findAllOfType<BonusNum>(table->getSlot(door))) n += b->isVisible();
        return n;
    };
    struct Row {
        const char* name;
        int32_t change;
        size_t tips;
        size_t endSounds;
    };
    // Both rows pay the same doors and differ in the net change. At 0 there is no tip and no end
    // sound, but doors 2 and 11 still show their numbers; door 5 was paid 0 and shows none.
    for (const Row& row : {Row{"nothing changed", 0, 0, 0}, Row{"won 3000", 3000, 1, 1}}) {
        SCOPED_TRACE(row.name);
        sounds.clear();
        deliver(listener, payout(row.change, 53000, {{2, 2000}, {5, 0}, {11, 1000}}));
        // Stops 0.1 s before the numbers are due, and the next advance ends 0.1 s after that
        // moment.
        advance(BC_GameView::kBlinkDelay - 0.1f);
        EXPECT_EQ(doorNumbers(2), 0u);
        advance(0.2f);
        EXPECT_EQ(doorNumbers(2), 1u);
        EXPECT_EQ(doorNumbers(11), 1u);
        EXPECT_EQ(doorNumbers(5), 0u);
        EXPECT_EQ(tips(), row.tips);
        EXPECT_EQ(count("endgame"), row.endSounds);
        // The numbers go after their time.
        advance(BC_GameView::kPayoutShown + 0.1f);
        EXPECT_EQ(doorNumbers(2), 0u);
        // Lets the remaining effects run out so that the second row does not count anything left
        // over from the first.
        advance(2);
    }
}

TEST_F(BauCuaTableTest, HistoryKeepsABoundedNumberOfRounds) {
    join();
    BC_HistoryView* history = view()->getHistoryView();
    // Sends five results more than the limit, on top of the three rounds from join(), so old
    // rounds have to be dropped. The last i is kMaxRounds + 4, and finding its door at the back
    // shows that the newest round is kept.
    for (size_t i = 0; i < BC_HistoryView::kMaxRounds + 5; ++i)
        deliver(listener, result({{static_cast<int>(i % 6), 1}}));
    ASSERT_EQ(history->getRounds().size(), BC_HistoryView::kMaxRounds);
    EXPECT_EQ(history->getRounds().back().getSlotResult(),
              (std::vector<int>{static_cast<int>((BC_HistoryView::kMaxRounds + 4) % 6)}));
}

TEST_F(BauCuaTableTest, LeavingSetsTheLobbysQuitFlagAStayClearsItAndTheLeftAnswerPops) {
    join();
    BC_GameView* table = view();
    table->onQuitBtnClicked(nullptr);
    EXPECT_EQ(sentCount(ids::kLeaveGame), 1u);
    Body stay(ids::kLeaveGame);
    stay.byte(2);  // only 1 is true
    deliver(listener, stay);
    Body leave(ids::kLeaveGame);
    leave.byte(1);
    table->onQuitBtnClicked(nullptr);
    deliver(listener, leave);
    // Each quit click raises the flag and the stay answer lowers it, giving 1, 0, 1. The leave
    // answer adds no event of its own.
    EXPECT_EQ(port.events, (testsupport::RecordingScreenPort::Events{"cover:stop", "lobbyQuit:1",
                                                                     "lobbyQuit:0", "lobbyQuit:1"}));
    EXPECT_TRUE(shows(testsupport::messageText("c_m1035")));
    EXPECT_TRUE(shows(testsupport::messageText("c_m1036")));
    deliver(listener, Body(ids::kLeftRoom));
    // The view is gone once a frame has run after the packet; its exit is also what sends kQuit
    // and clears the static controller.
    frame();
    EXPECT_EQ(view(), nullptr);
    // The screen's exit says so to the server, and its controller went with it.
    EXPECT_EQ(sentCount(ids::kQuit), 1u);
    EXPECT_EQ(SocketListenerBauCua::gameController, nullptr);
}

TEST_F(BauCuaTableTest, RankButtonAndAvatarOpenTheirPopups) {
    join();
    BC_GameView* table = view();
    table->showRank(nullptr);
    ASSERT_NE(table->getRankPopup(), nullptr);
    EXPECT_EQ(table->getRankPopup()->getParent(), table);
    EXPECT_EQ(table->getRankPopup()->getZOrder(), 10000);
    // The profile is opened for the player's own name, held in static state, so the name is set
    // before the click.
    UserVO::name = "Hoa";
    table->showProfile(nullptr);
    frame();
    EXPECT_EQ(eng::findAllOfType<ProfileView>(director()->getRunningScene()).size(), 1u);
}

class BauCuaRenderTest : public DoorRenderTest {
protected:
    SocketListenerBauCua listener;
};

TEST_F(BauCuaRenderTest, BettingAndResult) {
    // Room info is delivered directly, since join() belongs to the other fixture, and the view is
    // then looked up by its tag.
    deliver(listener, roomInfo(50000, 15, 0, {1000, 5000, 10000, 50000, 100000}, {{2, 2, 5}, {0, 1, 4}}));
    auto* table =
        dynamic_cast<BC_GameView*>(director()->getRunningScene()->getChildByTag(BC_GameView::kViewTag));
    ASSERT_NE(table, nullptr);
    deliver(listener, betEcho(kMe, 44000, 5000, 2, {{1, 6000, 5000}}));
    deliver(listener, betEcho(kMe, 43000, 1000, 2, {{8, 1000, 1000}}));
    advance(1);
    save("baucua_betting.png");
    deliver(listener, result({{1, 2}, {4, 1}, {12, 1}}));
    advance(1.5f);
    save("baucua_bowl.png");
    Body payout(ids::kGameResultDetail);
    payout.intv(9000).intv(58000).shortv(1).intv(1).intv(0).intv(15000);
    deliver(listener, payout);
    // 1.5 s plus 3.2 s makes 4.7 s since the result, by which time the winning doors are glowing,
    // so the picture catches them together with the payout.
    advance(3.2f);
    save("baucua_result.png");
    table->showHistory(true);
    frame();
    save("baucua_history.png");
}

}  // namespace

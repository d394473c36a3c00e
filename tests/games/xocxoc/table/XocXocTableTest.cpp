/*
 * Drives the table screen through its socket listener with hand-built packets and checks own-bet
 * tracking, the result reveal, the history strip, payouts and quitting. A room packet must come
 * first, since it creates the view that the later packets act on. The view then keeps state from
 * packet to packet, and many effects appear only after a delay, so the tests advance the clock
 * between a delivery and its check. A render fixture plays one round and saves pictures of it
 * instead of checking values.
 */
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/label/Label.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/baucua/table/DoorTableSupport.h"
#include "games/xocxoc/SocketListenerXocDiaNew.h"
#include "games/xocxoc/XD_BatDia.h"
#include "games/xocxoc/XD_BetView.h"
#include "games/xocxoc/XD_GameView.h"
#include "games/xocxoc/XD_HistoryView.h"
#include "games/xocxoc/XD_SlotItem.h"
#include "games/xocxoc/XocXocCommandIds.h"
#include "support/SceneChecks.h"
#include "ui/NumberLabelUtil.h"

using namespace doortable;
namespace ids = XocXocCommandIds;

namespace {

// One door's entry in a bet echo; the members stand in the order betEcho writes them.
struct DoorTotal {
    int32_t door, total, own;
};

// The player is fixed as kMe in phase 0, so the echoes sent with kMe count as this player's own
// bets.
Body roomInfo(int32_t gold, int32_t seconds, const std::vector<int32_t>& chips,
              const std::vector<int>& history) {
    Body b(ids::kRoomInfo);
    b.intv(kMe).intv(gold).intv(2).str("").str("Hoa").intv(seconds).intv(0);
    intList(b, chips);
    shortList(b, history);
    return b;
}

// The who argument decides whose bet it is: kMe adds to the own doors, while another id such as 99
// leaves them alone.
Body betEcho(int64_t who, int32_t gold, int32_t amount, const std::vector<DoorTotal>& doors) {
    Body b(ids::kBet);
    b.longv(who).intv(gold).intv(amount).intv(1).shortv(static_cast<int>(doors.size()));
    for (const DoorTotal& d : doors) b.intv(d.door).intv(d.total).intv(d.own);
    return b;
}

Body result(int r, const std::vector<int>& history) {
    Body b(ids::kGameResult);
    b.byte(r);
    shortList(b, history);
    return b;
}

Body roundStart(int32_t session) {
    Body b(ids::kGameStart);
    b.intv(session).intv(20);
    intList(b, {1000, 5000});
    return b;
}

class XocXocTableTest : public DoorTableTest {
protected:
    // Looks the view up in the running scene on each call and gives null when no scene runs or the
    // scene has no such view.
    XD_GameView* view() const {
        eng::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<XD_GameView*>(running->getChildByTag(XD_GameView::kViewTag)) : nullptr;
    }
    void join(const std::vector<int>& history = {0, 1, 1}) {
        deliver(listener, roomInfo(50000, 12, {1000, 5000, 10000}, history));
        ASSERT_NE(view(), nullptr);
    }
    SocketListenerXocDiaNew listener;
};

TEST_F(XocXocTableTest, OwnBetDoorsFollowEchoesCancelsAndRounds) {
    join();
    XD_GameView* table = view();
    struct Step {
        const char* what;
        std::vector<int> betDoors;  // after the step
        bool buttons;               // cancel and x2 enabled
    };
    // The steps share one table and build on each other, so their order matters. Each own echo
    // appends its door, even a repeated one: 5, then 5 5, then 5 5 2.
    std::vector<std::pair<std::function<void()>, Step>> steps = {
        {[&] {
             deliver(listener, betEcho(kMe, 49000, 1000, {{5, 1000, 1000}}));
         },
         {"bet on 5", {5}, true}},
        {[&] {
             deliver(listener, betEcho(kMe, 48000, 1000, {{5, 2000, 2000}}));
         },
         {"again on 5", {5, 5}, true}},
        // Door 4 has no widget: that entry is skipped, door 2 still counts.
        {[&] {
             deliver(listener, betEcho(kMe, 47000, 1000, {{4, 1, 1}, {2, 1000, 1000}}));
         },
         {"4 then 2", {5, 5, 2}, true}},
        {[&] {
             deliver(listener, betEcho(99, 0, 5000, {{6, 5000, 5000}}));
         },
         {"another player", {5, 5, 2}, true}},
        {[&] { table->onReBetBtnClicked(nullptr); }, {"cancel", {}, false}},
        {[&] {
             deliver(listener, betEcho(kMe, 49000, 1000, {{3, 1000, 1000}}));
         },
         {"bet on 3", {3}, true}},
        // A new round starts from no own doors: a cancel then flies nothing from last round's.
        {[&] { deliver(listener, roundStart(12)); }, {"round start", {}, false}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.second.what);
        s.first();
        EXPECT_EQ(table->getBetDoors(), s.second.betDoors);
        // Both buttons follow the own-door list: enabled while it has entries, disabled once a
        // cancel or a new round empties it.
        EXPECT_EQ(table->getBetView()->getReBetButton()->isEnabled(), s.second.buttons);
        EXPECT_EQ(table->getBetView()->getX2Button()->isEnabled(), s.second.buttons);
    }
    // Only the button press sends a cancel. The round start empties the list without sending
    // another.
    EXPECT_EQ(sentCount(ids::kCancelBets), 1u);
    EXPECT_EQ(table->getSlot(2)->getOwnLabel()->getNumber(), 0);  // reset by the round start
}

TEST_F(XocXocTableTest, ResultByteGivesCoinsAndBlinkingDoors) {
    struct Row {
        int r;
        int red;                    // red coins shown, -1: no coins at all
        std::vector<int> blinking;  // doors
    };
    const std::vector<Row> rows = {
        {0, 4, {0, 5}}, {1, 0, {1, 5}}, {2, 3, {2, 6}}, {3, 1, {3, 6}},
        {4, 2, {5}},    {5, -1, {}},    {255, -1, {}},
    };
    join();
    XD_GameView* table = view();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        // A fixed seed per row makes the coin placement repeatable. The expected counts do not
        // depend on it, since the draws choose places and not the number of reds.
        eng::random().seed(row.r + 7);
        deliver(listener, result(row.r, {1, 0}));
        EXPECT_EQ(table->getStatusLabel()->getString(), testsupport::messageText("t_m92"));
        if (row.red < 0) {
            EXPECT_TRUE(table->getCoins().empty());
        } else {
            int red = 0, coins = 0;
            // Every shown sprite is a coin, and the red ones are told apart by their picture name.
            for (eng::Sprite* s : table->getBowl()->getShown()) {
                ++coins;
                red += s->getDisplayName() == "game/xocdia/r0.png";
            }
            EXPECT_EQ(coins, 4);
            EXPECT_EQ(red, row.red);
        }
        advance(4.6f);
        // All door codes are checked, so a door that glows without having won fails just as a
        // winner that stays dark does.
        for (int code : XD_GameView::kDoorCodes) {
            const bool expected =
                std::find(row.blinking.begin(), row.blinking.end(), code) != row.blinking.end();
            EXPECT_EQ(table->getSlot(code)->getGlow()->isVisible(), expected) << code;
        }
        advance(4);  // the blink and the reveal are over
    }
}

TEST_F(XocXocTableTest, StripKeepsTheNewestTwelveAndReplacesAfterTheReveal) {
    join({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1});
    XD_HistoryView* strip = view()->getHistoryView();
    ASSERT_EQ(strip->getBeads().size(), 12u);
    EXPECT_EQ(strip->getValues().front(), 1);  // the oldest 0 went
    deliver(listener, result(1, {0, 0, 7}));   // 7 has no bead picture
    // The swap has to fall between 3.9 and 4.1 s after the result, so the strip does not give the
    // outcome away early. The new list replaces the old one: twelve beads become two.
    advance(3.9f);
    EXPECT_EQ(strip->getBeads().size(), 12u);
    advance(0.2f);
    EXPECT_EQ(strip->getValues(), (std::vector<int>{0, 0}));
}

TEST_F(XocXocTableTest, RefusedBetSetsOnlyTheX2ButtonAndPayoutsFlyEvenForZero) {
    join();
    XD_GameView* table = view();
    deliver(listener, betEcho(kMe, 49000, 1000, {{3, 1000, 1000}}));
    Body refused(ids::kBetFail);
    // The trailing 0 byte turns the x2 button off. The bet on door 3 still stands, so the cancel
    // button stays enabled.
    refused.str("Khong du tien").byte(0);
    deliver(listener, refused);
    EXPECT_TRUE(shows("Khong du tien"));
    EXPECT_FALSE(table->getBetView()->getX2Button()->isEnabled());
    EXPECT_TRUE(table->getBetView()->getReBetButton()->isEnabled());

    Body payout(ids::kGameResultDetail);
    payout.intv(0).intv(49000).shortv(2).intv(3).intv(0).intv(0).intv(4).intv(0).intv(900);
    // Counted before the payout, so earlier plays do not matter and the check below sees only what
    // the payout adds.
    const size_t chips = count("getchip");
    deliver(listener, payout);
    advance(4.6f);
    // Door 3's zero payout still flies to the house; door 4 has no widget and shows nothing.
    EXPECT_EQ(count("getchip"), chips + 1);
    advance(2);
    EXPECT_EQ(count("win"), 0u);
}

TEST_F(XocXocTableTest, QuitPressesSendTheLeaveRequestWithAClickAndAStayClearsTheQuitFlag) {
    join();
    view()->onQuitBtnClicked(nullptr);
    Body stay(ids::kLeaveGame);
    // The 0 byte answers that the player stays. The press has reported lobbyQuit:1, and this reply
    // takes it back with lobbyQuit:0.
    stay.byte(0);
    deliver(listener, stay);
    EXPECT_EQ(sentCount(ids::kLeaveGame), 1u);
    EXPECT_EQ(count("click"), 1u);
    EXPECT_EQ(port.count("lobbyQuit:1"), 1u);
    EXPECT_EQ(port.count("lobbyQuit:0"), 1u);
}

class XocXocRenderTest : public DoorRenderTest {
protected:
    SocketListenerXocDiaNew listener;
};

TEST_F(XocXocRenderTest, BettingBowlAndResult) {
    deliver(listener, roomInfo(50000, 15, {1000, 5000, 10000, 50000, 100000}, {0, 1, 1, 0, 1}));
    deliver(listener, betEcho(kMe, 45000, 5000, {{5, 9000, 5000}}));
    deliver(listener, betEcho(kMe, 44000, 1000, {{0, 1000, 1000}}));
    advance(1.2f);
    save("xocxoc_betting.png");
    // Seeding before the result fixes where the three red coins of result 2 lie, so the saved
    // pictures are repeatable.
    eng::random().seed(3);
    deliver(listener, result(2, {0, 1, 1, 0, 1, 1}));
    advance(1.5f);
    save("xocxoc_bowl.png");
    Body payout(ids::kGameResultDetail);
    payout.intv(4000).intv(54000).shortv(2).intv(5).intv(0).intv(0).intv(0).intv(0).intv(0);
    deliver(listener, payout);
    // Together with the 1.5 s before the bowl picture this is 4.8 s after the result, late enough
    // for the winning doors to be glowing.
    advance(3.3f);
    save("xocxoc_result.png");
}

}  // namespace

/*
 * Plays Xoc Dia rounds as a server would: small builders assemble packets, the listener takes
 * them, the clock is advanced past the animations, and the checks then read the controller, the
 * table view and the seats. Packets build on each other, so a test joins first and then usually
 * sends room info and a round start before bets, sales or a result. Other tests build seats, cards
 * and the countdown directly, without any packets. The render tests run the same kind of sequence
 * but save pictures in place of checking values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "com/security/model/RoomVO.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "games/baucua/table/DoorTableSupport.h"
#include "games/table/GameProfile.h"
#include "games/table/TableCommandIds.h"
#include "games/table/TableInfoView.h"
#include "games/xocdia/SocketListenerXocDia.h"
#include "games/xocdia/XocDiaBatDia.h"
#include "games/xocdia/XocDiaBetView.h"
#include "games/xocdia/XocDiaCard.h"
#include "games/xocdia/XocDiaCommandIds.h"
#include "games/xocdia/XocDiaController.h"
#include "games/xocdia/XocDiaCountDownEffect.h"
#include "games/xocdia/XocDiaDeck.h"
#include "games/xocdia/XocDiaGameView.h"
#include "games/xocdia/XocDiaOppDeck.h"
#include "games/xocdia/XocDiaOwnerDeck.h"
#include "games/xocdia/XocDiaSlotItem.h"
#include "games/xocdia/XocDiaTableView.h"
#include "minigames/MiniGameButton.h"
#include "minigames/minipoker/MiniPokerButton.h"

using namespace doortable;
using gamepackets::boolList;
using gamepackets::player;
namespace ids = XocDiaCommandIds;

namespace {

// Fields are written in the order they are read, so moving or resizing one shifts everything after
// it. A nonzero status seats a player with 500000 gold, while a zero still writes a full player
// record but with id -1. Ids count up from kMe by chair, so kMe is chair 0 and myChair should be 0
// for the two to agree.
Body joinBody(int myChair, const std::vector<int>& statuses) {
    Body b(ids::kJoinRoom);
    b.byte(myChair).byte(0).byte(0).byte(0).longv(1000).byte(0).intv(0).intv(4).byte(0);
    b.byteList(statuses);
    b.shortv(static_cast<int>(statuses.size()));
    for (size_t c = 0; c < statuses.size(); ++c)
        player(b, statuses[c] ? static_cast<int32_t>(kMe + c) : -1, "P" + std::to_string(c), 500000, 0);
    b.intv(0).boolean(false).byte(0).byteList({});
    return b;
}

// The banker's chair is written only when there is a banker; without one the next field follows
// the flag at once. The last line is the road: a count of 3 and then the results 0, 1 and 4.
Body roomInfo(bool banker, int chair, const std::vector<int32_t>& chips) {
    Body b(ids::kRoomInfo);
    b.boolean(banker);
    if (banker) b.byte(chair);
    b.byte(0).intv(5000000).intv(0).intv(0);
    // The ratios travel as the bit patterns of 32-bit floats inside int fields. WidgetsTables
    // reads them back as the door texts 1:2.5 and 1:3.
    b.intv(0x3F800000).intv(0x40200000).intv(0x40400000);  // 1.0, 2.5, 3.0
    intList(b, chips);
    b.byte(3).byte(0).byte(1).byte(4);
    return b;
}

// The chair is optional here as in roomInfo, but it is an int where roomInfo writes a byte, so the
// two packets can't share one helper for it.
Body gameStart(bool banker, int chair, int seconds) {
    Body b(ids::kGameStart);
    b.boolean(banker);
    if (banker) b.intv(chair);
    b.intv(0).intv(seconds);
    boolList(b, {true, true, true});
    return b;
}

// The chip is an index into the chip list of the last room info, not an amount: with 1000, 5000,
// 10000 and so on, chip 1 is the 5000 one. The total is what the whole door holds after the bet.
Body bet(int chair, int32_t own, int door, int chip, int64_t total) {
    return Body(ids::kBet).byte(chair).intv(own).byte(door).byte(chip).longv(total);
}

class XocDiaScreensTest : public DoorTableTest {
protected:
    // Finds the table by tag in whatever scene is running now, so it can be called before and
    // after a packet changes the scene. It gives null when no scene runs or the scene has no such
    // child, and callers assert on that before using it.
    XocDiaGameView* view() const {
        eng::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<XocDiaGameView*>(running->getChildByTag(XocDiaGameView::kViewTag))
                       : nullptr;
    }
    SocketListenerXocDia listener;
};

// One table of steps is played in order on the same game. Gold, state and seats carry over from
// row to row, so a row can't be moved or run alone.
TEST_F(XocDiaScreensTest, ReplayedRoundWithABankerChange) {
    // Each row holds an action and what must be true once it has finished. The state is 1 after
    // joining, 2 from the start of a round through its result, and 4 once the round has ended.
    struct Step {
        const char* name;
        std::function<void()> act;
        int state;
        bool chipsShown;
        bool smallDoorsOpen;
        int64_t ownGold;
        std::vector<int> sentCommands;
    };
    const std::vector<int32_t> chips = {1000, 5000, 10000, 50000, 100000};
    const Step steps[] = {
        {"join with two others",
         [&] {
             deliver(listener, joinBody(0, {1, 1, 1}));
         },
         1,
         false,
         false,
         500000,
         {}},
        {"room and road", [&] { deliver(listener, roomInfo(false, 0, chips)); }, 1, false, false, 500000, {}},
        {"round without banker: shake, then bets on big doors only",
         [&] {
             deliver(listener, gameStart(false, 0, 10));
             advance(1.05f);
         },
         2,
         true,
         false,
         500000,
         {}},
        {"bets of two seats",
         [&] {
             // The click is what puts kBet among the sent commands. The two delivered packets then
             // play the server's answer for the own seat and for chair 1, and the own gold ends at
             // 500000 - 5000 = 495000.
             view()->onSlotClicked(5, 1);
             deliver(listener, bet(0, 5000, 5, 1, 5000));
             deliver(listener, bet(1, 1000, 6, 0, 1000));
             advance(0.3f);
         },
         2,
         true,
         false,
         495000,
         {ids::kBet}},
        {"result 2 pays the even door's player nothing and the odd's",
         [&] {
             // After the result, the banker flag and the number of seats, each seat has its chair,
             // its stake and its net change. A seat is paid stake plus net: chair 0 gets 5000 -
             // 5000 = 0 and stays at 495000, chair 1 gets 1000 + 1000 = 2000.
             Body r(ids::kGameResult);
             r.byte(2).boolean(false).byte(2).byte(0).intv(5000).intv(-5000).byte(1).intv(1000).intv(1000);
             deliver(listener, r);
             advance(2.8f);
         },
         2,
         false,
         false,
         495000,
         {}},
        {"round over", [&] { deliver(listener, Body(ids::kGameEnd)); }, 4, false, false, 495000, {}},
        {"banker seated in chair 1",
         [&] {
             // The banker arrives by a second room info and round start with no new join, so seats
             // and gold must survive the change.
             deliver(listener, roomInfo(true, 1, chips));
             deliver(listener, gameStart(true, 1, 10));
             advance(1.05f);
         },
         2,
         true,
         true,
         495000,
         {}},
        {"a player leaves",
         [&] { deliver(listener, Body(ids::kUserExit).byte(2)); },
         2,
         true,
         true,
         495000,
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before the action so that a row lists just the commands its own action sent.
        sent.clear();
        step.act();
        XocDiaGameView* table = view();
        ASSERT_NE(table, nullptr);
        XocDiaController* c = table->getController();
        EXPECT_EQ(c->getGameState(), step.state);
        EXPECT_EQ(table->getBetView()->isVisible(), step.chipsShown);
        // Door 2 stands for the small doors, which take bets only in a round with a banker.
        EXPECT_EQ(table->getTableView()->getSlotItem(2)->isBetEnabled(), step.smallDoorsOpen);
        EXPECT_EQ(c->getPlayer(0)->gold, step.ownGold);
        EXPECT_EQ(sentCommands(), step.sentCommands);
    }
    XocDiaGameView* table = view();
    // With a banker the largest chip stays hidden.
    EXPECT_TRUE(table->getBetView()->isChipShown(3));
    // Index 4 is the 100000 chip, the last of the five offered.
    EXPECT_FALSE(table->getBetView()->isChipShown(4));
    EXPECT_EQ(table->getTableView()->getRoad().size(), 3u);  // the second room info replaced the road
    EXPECT_EQ(table->getPlayerByChair(2), nullptr);
    EXPECT_TRUE(table->getPlayerByChair(1)->isDealerShown());
    EXPECT_FALSE(table->getPlayerByChair(0)->isDealerShown());
    // The second seat won 1000 on a stake of 1000 and its coins flew from the odd door.
    EXPECT_EQ(table->getController()->getPlayer(1)->gold, 500000 - 1000 + 2000);
    EXPECT_EQ(table->getCoinFlights(), (std::vector<int>{3}));
}

// A door's code and its new total, as 3305 lists them.
Body rebet(int chair, int32_t amount, const std::vector<std::pair<int, int64_t>>& doors) {
    // The amount is what the seat gets back over all listed doors, while each door carries its new
    // total and not the difference. Cancelling a lone 1000 bet on door 6 is therefore amount 1000
    // with the pair 6 and 0.
    Body b(ids::kReBet);
    b.byte(chair).intv(amount).byte(static_cast<int>(doors.size()));
    for (const auto& [door, total] : doors) b.byte(door).longv(total);
    return b;
}

// Describes a refund to one seat. The door's total is an int here but a long in bet and rebet, so
// the field can't be copied between them without changing the layout.
Body refund(int door, int32_t total, int chair, int32_t amount) {
    return Body(ids::kTraLaiTien).byte(door).intv(total).byte(1).byte(chair).intv(amount);
}

TEST_F(XocDiaScreensTest, CancelsSalesAndRefundsOfASellingRound) {
    const std::vector<int32_t> chips = {1000, 5000, 10000, 50000, 100000};
    deliver(listener, joinBody(0, {1, 1, 1}));
    // Chair 0, the own seat, is the banker in this test, which is what brings up the sell buttons
    // later.
    deliver(listener, roomInfo(true, 0, chips));
    deliver(listener, gameStart(true, 0, 10));
    advance(1.05f);
    XocDiaGameView* table = view();
    ASSERT_NE(table, nullptr);
    XocDiaController* c = table->getController();
    // Reads the money written on the seat's profile. It is compared beside the controller's gold
    // because the record and the label could drift apart when refunds overlap.
    auto shown = [&](int chair) { return table->getPlayerByChair(chair)->getProfile()->getShownMoney(); };
    XocDiaSlotItem* odd = table->getTableView()->getSlotItem(6);

    // Chair 2 bets and cancels twice within the 0.3 s of one refund: both come back.
    deliver(listener, bet(2, 1000, 6, 0, 1000));
    deliver(listener, rebet(2, 1000, {{6, 0}}));
    // The door's total and the seat's bet drop as soon as the cancel arrives; only the gold waits
    // for the refund to finish.
    EXPECT_EQ(odd->getTotal(), 0);
    EXPECT_EQ(table->getPlayerByChair(2)->getBet(6), 0);
    deliver(listener, bet(2, 1000, 6, 0, 1000));
    deliver(listener, rebet(2, 1000, {{6, 0}}));
    // Two bets of 1000 are off and both refunds are still on their way: 500000 - 2000 = 498000. If
    // the second refund replaced the first, the gold would stop at 499000 and not return to
    // 500000.
    EXPECT_EQ(c->getPlayer(2)->gold, 498000);
    advance(0.35f);
    EXPECT_EQ(c->getPlayer(2)->gold, 500000);
    EXPECT_EQ(shown(2), 500000);

    deliver(listener, bet(1, 5000, 5, 1, 5000));
    deliver(listener, bet(1, 1000, 2, 0, 1000));
    advance(0.3f);
    // 500000 - 5000 on door 5 - 1000 on door 2 = 494000, the base for the refunds below.
    EXPECT_EQ(c->getPlayer(1)->gold, 494000);

    // Selling: the banker (me) gets the sell buttons; nobody bets.
    deliver(listener, Body(ids::kBanCaiStart).intv(8));
    EXPECT_FALSE(table->getBetView()->isVisible());
    EXPECT_TRUE(table->getTableView()->isSellShown());
    EXPECT_FALSE(table->getTableView()->getSlotItem(5)->isBetEnabled());

    // Door 2 sold: its picture, its sell button closed, the big doors still for sale.
    deliver(listener, Body(ids::kBanCua).byte(2));
    EXPECT_TRUE(table->isSellingShown());
    EXPECT_FALSE(eng::findByDescription(table, "game/xocdia/Text/txt_bc2.png").empty());
    // A sale closes just the sold door; door 5 must stay open for sale until the banker closes the
    // big doors.
    EXPECT_FALSE(table->getTableView()->getSlotItem(2)->isSellEnabled());
    EXPECT_TRUE(table->getTableView()->getSlotItem(5)->isSellEnabled());

    // Two refunds on door 5 within 0.3 s: both are paid.
    deliver(listener, refund(5, 4500, 1, 500));
    deliver(listener, refund(5, 4000, 1, 500));
    EXPECT_EQ(table->getTableView()->getSlotItem(5)->getTotal(), 4000);
    advance(0.35f);
    // Two refunds of 500 bring 494000 to 495000. The bet on door 5 falls by the same 1000, from
    // 5000 to 4000, in step with the door's total.
    EXPECT_EQ(c->getPlayer(1)->gold, 495000);
    EXPECT_EQ(shown(1), 495000);
    EXPECT_EQ(table->getPlayerByChair(1)->getBet(5), 4000);

    // Cai can: its picture at the bowl and the big doors' selling closed.
    deliver(listener, Body(ids::kCaiCan));
    EXPECT_FALSE(eng::findByDescription(table, "game/xocdia/Text/cd1.png").empty());
    EXPECT_FALSE(table->getTableView()->getSlotItem(5)->isSellEnabled());
    EXPECT_FALSE(table->getTableView()->getSlotItem(6)->isSellEnabled());
}

// A result shows one picture when a banker sold nothing, another when there was no banker, and
// neither when a door was sold. The four rounds share one table, so leftovers of an earlier round
// would show up as a wrong count.
TEST_F(XocDiaScreensTest, AResultWithNoSaleShowsTheBankersPicture) {
    const std::vector<int32_t> chips = {1000, 5000, 10000, 50000, 100000};
    // The last two numbers are how many nodes with each picture must be on the table right after
    // the result.
    struct Row {
        const char* name;
        bool banker;
        bool sold;
        size_t caiCan, noBanker;
    };
    const Row rows[] = {
        {"banker, nothing sold", true, false, 1, 0},
        {"no banker", false, false, 0, 1},
        {"banker, a door sold", true, true, 0, 0},
        {"banker again: the last round's sale is forgotten", true, false, 1, 0},
    };
    deliver(listener, joinBody(0, {1, 1, 1}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deliver(listener, roomInfo(row.banker, 1, chips));
        deliver(listener, gameStart(row.banker, 1, 10));
        advance(1.05f);
        if (row.sold) {
            deliver(listener, Body(ids::kBanCaiStart).intv(8));
            deliver(listener, Body(ids::kBanCua).byte(2));
        }
        advance(1.5f);
        Body r(ids::kGameResult);
        r.byte(2).boolean(row.banker);
        // The banker's chair and his two amounts are present only if the flag before them is true.
        // The zero that follows says that no other seat is paid.
        if (row.banker) r.byte(1).intv(0).intv(0);
        r.byte(0);
        deliver(listener, r);
        XocDiaGameView* table = view();
        ASSERT_NE(table, nullptr);
        // The match is an exact count, so a picture left from the round before fails the row as
        // surely as a missing one.
        EXPECT_EQ(eng::findByDescription(table, "game/xocdia/Text/cd1.png").size(), row.caiCan);
        EXPECT_EQ(eng::findByDescription(table, "game/xocdia/Text/cd4.png").size(), row.noBanker);
        // Lets the result play out before the round ends and the next row starts. Row two expects
        // no banker's picture although row one has just shown it.
        advance(3.5f);
        deliver(listener, Body(ids::kGameEnd));
    }
}

TEST_F(XocDiaScreensTest, WidgetsTables) {
    deliver(listener, joinBody(0, {1, 1}));
    deliver(listener, roomInfo(false, 0, {100, 500, 1000, 5000, 10000}));
    XocDiaGameView* table = view();
    ASSERT_NE(table, nullptr);
    XocDiaTableView* doors = table->getTableView();
    struct RatioRow {
        int door;
        std::string text;
    };
    // Door 5 has an empty text: the big doors show no ratio, though the room info carries 1.0
    // first.
    for (const RatioRow& r :
         {RatioRow{0, "1:2.5"}, RatioRow{1, "1:2.5"}, RatioRow{2, "1:3"}, RatioRow{5, ""}})
        EXPECT_EQ(doors->getSlotItem(r.door)->getRatioText(), r.text) << r.door;
    // Door codes have a gap: 5 and 6 exist but 4 does not. A lookup by code must be checked for
    // null before use.
    EXPECT_EQ(doors->getSlotItem(4), nullptr);

    // A result lights its big door and, for some results, one small door as well. Result 2 lights
    // 6 and 2, result 0 lights 5 and 0, and result 4 lights 5 alone.
    struct LightRow {
        int result;
        std::vector<int> lit;
    };
    for (const LightRow& row : {LightRow{4, {5}}, LightRow{2, {6, 2}}, LightRow{0, {5, 0}}}) {
        // Lights stay on until reset, so without this call a row would also find the doors of the
        // row before.
        doors->reset();
        doors->pushHistory(row.result, true);
        std::vector<int> lit;
        for (XocDiaSlotItem* s : doors->getSlots())
            if (s->isLit()) lit.push_back(s->getSlotId());
        // Both lists are sorted because which doors are lit matters here, not the order in which
        // the slots are kept.
        std::sort(lit.begin(), lit.end());
        std::vector<int> expected = row.lit;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lit, expected) << row.result;
    }
    // The road holds at most fifteen marks, so a longer history is cut down and the first mark
    // kept still starts at x 30.
    std::vector<int> twenty(20, 1);
    twenty[5] = 3;
    doors->setHistory(twenty);
    ASSERT_EQ(doors->getRoad().size(), 15u);
    EXPECT_FLOAT_EQ(doors->getRoad().front()->getPositionX(), 30);

    // The number of red pieces the bowl must show for a result: 0 means four red, 4 means two and
    // 1 means none. The value 9 matches no result used elsewhere in these tests and must show no
    // red at all.
    struct BowlRow {
        int result;
        int red;
    };
    for (const BowlRow& row : {BowlRow{1, 0}, BowlRow{4, 2}, BowlRow{0, 4}, BowlRow{9, 0}}) {
        table->getBowl()->showResult(row.result);
        const auto red = table->getBowl()->shownRed();
        EXPECT_EQ(std::count(red.begin(), red.end(), true), row.red) << row.result;
    }

    XocDiaDeck* own = table->getPlayerByChair(0);
    // Taking more off a door than lies on it stops at zero, and a door never bet on, such as 3,
    // also reads zero.
    own->setBet(5, -200);
    EXPECT_EQ(own->getBet(5), 0);
    EXPECT_EQ(own->getBet(3), 0);
    own->setViewer(true);
    EXPECT_TRUE(own->hasViewerBadge());
    own->setViewer(false);
    EXPECT_FALSE(own->hasViewerBadge());
    // The viewer badge belongs to the own seat; setting the flag on another seat must not add one.
    table->getPlayerByChair(1)->setViewer(true);
    EXPECT_FALSE(table->getPlayerByChair(1)->hasViewerBadge());
}

class XocDiaRenderTest : public DoorRenderTest {
protected:
    SocketListenerXocDia listener;
};

// Nothing about the pictures is asserted; the waits put the animations at a useful moment before
// each save.
TEST_F(XocDiaRenderTest, MidRoundAndResult) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");  // the cards
    deliver(listener, joinBody(0, {1, 1, 1, 1}));
    deliver(listener, roomInfo(true, 1, {1000, 5000, 10000, 50000, 100000}));
    deliver(listener, gameStart(true, 1, 15));
    advance(1.5f);
    deliver(listener, bet(0, 5000, 5, 1, 5000));
    deliver(listener, bet(2, 10000, 2, 2, 10000));
    advance(0.5f);
    save("xocdia_betting.png");
    // The banker's chair and amounts come before the count of paid seats. Chair 2 put 10000 on
    // door 2, which result 2 lights and which pays 1:3, so its net is 30000. Chair 0 loses the
    // 5000 it put on door 5.
    Body r(ids::kGameResult);
    r.byte(2)
        .boolean(true)
        .byte(1)
        .intv(0)
        .intv(-3000)
        .byte(2)
        .byte(0)
        .intv(5000)
        .intv(-5000)
        .byte(2)
        .intv(10000)
        .intv(30000);
    deliver(listener, r);
    advance(3.2f);
    save("xocdia_result.png");
}

}  // namespace

namespace {

// For seats and cards that are built directly, so it has no listener of its own.
class XocDiaSeatTest : public DoorTableTest {};

TEST_F(XocDiaSeatTest, MoneyEffectsGlyphsAndCountDown) {
    // The seats get a controller without a view, and it must outlive them because they are handed
    // its address.
    XocDiaController controller(nullptr);
    st_PlayerFull record;
    record.gold = 10000;
    // The glyph counts fit a sign, the digits and a thousands separator: 1500 needs 1 + 4 + 1 = 6
    // and 0 needs 2. The win mark appears for gains only, not for zero or a loss.
    struct Row {
        int64_t amount;
        size_t glyphs;
        bool winMark;
    };
    for (const Row& row : {Row{0, 2, false}, Row{1500, 6, true}, Row{-2500, 6, false}}) {
        XocDiaDeck* deck = XocDiaDeck::create(true, &controller);
        deck->setInfo(&record);
        deck->addMoneyFx(row.amount);
        eng::Node* number = deck->getChildByTag(XocDiaDeck::kMoneyFxTag);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getChildrenCount(), row.glyphs) << row.amount;
        EXPECT_EQ(deck->getChildByTag(XocDiaDeck::kWinMarkTag) != nullptr, row.winMark) << row.amount;
    }
    // No change shows no tip and keeps the record.
    XocDiaDeck* deck = XocDiaDeck::create(false, &controller);
    deck->setInfo(&record);
    deck->updateGold(0, true, true, true);
    deck->updateGold(-300, true, false, true);
    // The seat writes through the pointer given to setInfo, so the record must live as long as the
    // seat uses it. 10000 - 300 = 9700 also shows that the addMoneyFx calls above changed no gold.
    EXPECT_EQ(record.gold, 9700);

    eng::Node* parent = eng::Node::create();
    XocDiaCountDownEffect* countDown = XocDiaCountDownEffect::create();
    countDown->start(2, parent);
    std::vector<int> shown;
    // The effect counts through zero to -1 and takes itself off its parent on the step after. The
    // -9 is this test's own mark for having no parent.
    for (int i = 0; i < 4; ++i) {
        countDown->nextFrame(1);
        shown.push_back(countDown->getParent() ? countDown->getValue() : -9);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, -1, -9}));
}

}  // namespace

namespace {

// The thirteen places form rows of three, five and five from the top: 0 to 2, 3 to 7 and 8 to 12.
// The point (100, 100) is in the second column of the middle row, so its index is 3 + 1 = 4.
// Points beyond the third top place's side or above the top row give -1.
TEST_F(XocDiaSeatTest, CardIndexByLocationAndLayout) {
    struct Row {
        eng::Vec2 point;
        int index;
    };
    const Row rows[] = {{{100, 200}, 1}, {{400, 200}, -1}, {{10, 10}, 8}, {{100, 100}, 4}, {{10, 300}, -1}};
    for (const Row& r : rows) EXPECT_EQ(XocDiaDeck::getCardIndexByLocation(r.point), r.index) << r.point.x;
    EXPECT_EQ(XocDiaDeck::getLocationByIndex(0, 3, 100), eng::Vec2(-102, 80));
    // Place 12 is the fifth column of the bottom row, hence 4 * 30 = 120 in x and 0 in y. Place 0
    // above is in the top row at y 80, and the other seat position moves it to negative x.
    EXPECT_EQ(XocDiaDeck::getLocationByIndex(12, 1, 100), eng::Vec2(150 + 120 - 2, 0));
    // Draw order rises with the index from 110 while the touch priority falls from -10000, so a
    // card drawn further in front has the lower number.
    EXPECT_EQ(XocDiaDeck::getZOrderByIndex(2), 112);
    EXPECT_EQ(XocDiaDeck::getTouchPriorityByIndex(2), -10002);
    // 52 is one past the last valid id, and such a card is kept as -1.
    XocDiaCard* card = XocDiaCard::create(52);
    EXPECT_EQ(card->getId(), -1);
}

}  // namespace

namespace {

// An id from 0 to 51 is num * 4 + type: 10 is 2 * 4 + 2, the three of hearts, and 51 is 12 * 4 +
// 3, the king of diamonds. Ids outside that range still make a card, but one with no face that
// can't be turned up.
TEST_F(XocDiaSeatTest, CardsByIdOpenOnCreationAndKeepTouchesOff) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");
    struct Row {
        int id, outId, num, type;
        bool open;
        std::string face;
    };
    const Row rows[] = {
        {52, -1, -1, -1, false, ""},
        {-5, -1, -1, -1, false, ""},
        {0, 0, 0, 0, true, "util/card/Cards_spade_A.png"},
        {10, 10, 2, 2, true, "util/card/Cards_heart_3.png"},
        {51, 51, 12, 3, true, "util/card/Cards_diamon_K.png"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        XocDiaCard* card = XocDiaCard::create(r.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getId(), r.outId);
        EXPECT_EQ(card->getNum(), r.num);
        EXPECT_EQ(card->getType(), r.type);
        EXPECT_EQ(card->isFaceUp(), r.open);
        // Cards without a valid id have no face node, so the name falls back to an empty text.
        EXPECT_EQ(card->getFace() ? card->getFace()->getDisplayName() : "", r.face);
        card->setCardStatus(false);
        EXPECT_FALSE(card->isFaceUp());
        card->setCardStatus(true);
        EXPECT_EQ(card->isFaceUp(), r.open);  // a face-down card stays face down
        // A priority alone does not make the card claim touches.
        card->setTouchPriority(-10003);
        EXPECT_FALSE(card->isTouchEnabled());
        EXPECT_EQ(card->getTouchPriority(), -10003);
    }
    XocDiaCard* card = XocDiaCard::create(52);
    card->setId(1);
    EXPECT_TRUE(card->isFaceUp());
    EXPECT_EQ(card->getFace()->getDisplayName(), "util/card/Cards_club_A.png");
    // An invalid id also removes a face the card already had, so a card can go back to being
    // unknown.
    card->setId(60);
    EXPECT_EQ(card->getId(), -1);
    EXPECT_EQ(card->getFace(), nullptr);
    // Set twice to show that the highlight is a state and not a toggle.
    card->setHighLight(true);
    card->setHighLight(true);
    EXPECT_TRUE(card->isHighLight());
}

}  // namespace

namespace {

// The own seat of a joined table, holding `count` cards 0.. in order.
XocDiaOwnerDeck* ownSeatWithCards(XocDiaGameView* table, int count) {
    // Gives null if chair 0 holds another kind of seat. Ids equal indexes, which lets the tests
    // say at once which card lies where. Cards past the thirteenth are not taken.
    auto* own = dynamic_cast<XocDiaOwnerDeck*>(table->getPlayerByChair(0));
    if (!own) return nullptr;
    for (int id = 0; id < count; ++id) own->addCard(XocDiaCard::create(id));
    return own;
}

TEST_F(XocDiaScreensTest, OwnSeatArrangesAndDragsCardsByTouch) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");
    deliver(listener, joinBody(0, {1, 1}));
    XocDiaGameView* table = view();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(dynamic_cast<XocDiaOppDeck*>(table->getPlayerByChair(1)), nullptr);
    XocDiaOwnerDeck* own = ownSeatWithCards(table, 14);
    ASSERT_NE(own, nullptr);
    // A reference, so the later checks see the seat's current cards and not a copy.
    const auto& cards = own->getCards();
    ASSERT_EQ(cards.size(), 13u);  // the layout has thirteen places
    EXPECT_EQ(cards[4]->getZOrder(), 114);
    EXPECT_EQ(cards[4]->getTouchPriority(), -10004);
    EXPECT_FALSE(cards[4]->isTouchEnabled());

    // False opens arranging: the profile makes way, the cards grow and spread over the seat, and
    // the row icons come in. True, further down, undoes all of it.
    own->onReady(false);
    EXPECT_FALSE(own->getProfile()->isVisible());
    EXPECT_EQ(cards[0]->getPosition(), eng::Vec2(-5, 167));
    // The last card is four columns right of the first: -5 + 4 * 90 = 355.
    EXPECT_EQ(cards[12]->getPosition(), eng::Vec2(355, -3));
    EXPECT_FLOAT_EQ(cards[5]->getScale(), 1.2f);
    ASSERT_EQ(own->getRowIcons().size(), 3u);
    // The icons wait before fading in: still clear at 0.2 s and solid by 0.55 s.
    advance(0.2f);
    EXPECT_EQ(own->getRowIcons()[0]->getOpacity(), 0);
    advance(0.35f);
    EXPECT_EQ(own->getRowIcons()[0]->getOpacity(), 255);
    EXPECT_FLOAT_EQ(own->getRowIcons()[0]->getPositionX(), -10);

    // Touches are given in world coordinates, while the layout and the checks use the seat's own.
    auto world = [own](eng::Vec2 p) { return own->convertToWorldSpace(p); };
    // Only card 0 lies under (20, 300) of the seat.
    director()->touchBegan(1, world({20, 300}));
    frame();
    EXPECT_EQ(own->getLiftedCard(), cards[0]);
    EXPECT_FLOAT_EQ(cards[0]->getPositionY(), 167 + 15);

    struct Move {
        eng::Vec2 to;
        int lit;  // the card under the dragged one, -1 for none
    };
    // Each point is where the dragged card must land exactly. The last one, (20, 200), lies over
    // place 0, which belongs to the dragged card itself, so nothing is marked as a target.
    const Move moves[] = {{{100, 100}, 4}, {{10, 10}, 8}, {{400, 200}, -1}, {{100, 200}, 1}, {{20, 200}, -1}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.to.x);
        director()->touchMoved(1, world(m.to));
        frame();
        EXPECT_EQ(cards[0]->getPosition(), m.to);
        // 125 is above the 110 to 122 of the resting cards, so the dragged card passes in front of
        // them.
        EXPECT_EQ(cards[0]->getZOrder(), 125);
        EXPECT_EQ(cards[0]->getOpacity(), 180);
        EXPECT_EQ(own->getTargetCard(), m.lit < 0 ? nullptr : cards[static_cast<size_t>(m.lit)]);
        // Checks every card, so a highlight left behind on the previous target is caught too.
        for (size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(cards[i]->isHighLight(), static_cast<int>(i) == m.lit) << i;
    }
    director()->touchEnded(1, world({20, 200}));
    frame();
    EXPECT_EQ(cards[0]->getPosition(), eng::Vec2(20, 200));  // the end of the touch moves nothing

    // The next card touched is lifted and the last one lowered.
    director()->touchBegan(2, world({20, 20}));
    frame();
    director()->touchEnded(2, world({20, 20}));
    frame();
    EXPECT_EQ(own->getLiftedCard(), cards[8]);
    // Lowering takes 15 off the place where the card was dropped, 200 - 15 = 185; it does not send
    // the card back to its slot.
    EXPECT_FLOAT_EQ(cards[0]->getPositionY(), 200 - 15);
    EXPECT_FLOAT_EQ(cards[8]->getPositionY(), -3 + 15);

    own->onReady(true);
    advance(0.3f);
    EXPECT_TRUE(own->getProfile()->isVisible());
    EXPECT_FALSE(own->getRowIcons()[0]->isVisible());
    // Card 0 was dropped away from its slot and made half clear, so closing must restore place and
    // opacity as well as size.
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->getPosition(), own->getLocationByIndex(static_cast<int>(i))) << i;
        EXPECT_FLOAT_EQ(cards[i]->getScale(), 0.75f);
        EXPECT_FALSE(cards[i]->isTouchEnabled());
        EXPECT_EQ(cards[i]->getOpacity(), 255);
    }
    // Touches on the seat's cards no longer lift anything.
    director()->touchBegan(3, own->convertToWorldSpace(own->getLocationByIndex(8) + eng::Vec2(5, 5)));
    frame();
    director()->touchEnded(3, own->convertToWorldSpace(own->getLocationByIndex(8) + eng::Vec2(5, 5)));
    frame();
    EXPECT_EQ(own->getLiftedCard(), nullptr);
}

TEST_F(XocDiaScreensTest, EndCardsShowOnOtherSeatsWhileTheRoundRuns) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");
    deliver(listener, joinBody(0, {1, 1, 0, 0, 1}));
    XocDiaGameView* table = view();
    ASSERT_NE(table, nullptr);
    // Fifteen ids, two more than a seat holds, with the invalid 60 in fourth place. The extra ones
    // are dropped and the 60 becomes a card with id -1, so later indexes don't shift. The name
    // hides the namespace alias, but ids:: still works below because lookup before :: ignores
    // variables.
    std::vector<int> ids = {0, 10, 51, 60, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
    table->notiEndCards(ids, 1, 7);
    table->notiEndCards(ids, 0, 9);  // the own seat keeps no such cards
    table->notiEndCards(ids, 3, 9);  // an empty chair
    table->notiEndCards(ids, 42, 9);
    EXPECT_EQ(table->getnCards(1), (std::vector<int>{0, 10, 51, -1, 4, 5, 6, 7, 8, 9, 11, 12, 13}));
    EXPECT_TRUE(table->getnCards(0).empty());
    EXPECT_TRUE(table->getnCards(3).empty());
    XocDiaDeck* seat = table->getPlayerByChair(1);
    EXPECT_EQ(seat->getCardsValue(), 7);
    // The own seat takes the value although it refuses the cards.
    EXPECT_EQ(table->getPlayerByChair(0)->getCardsValue(), 9);
    const auto& cards = seat->getCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->getPosition(), seat->getLocationByIndex(static_cast<int>(i)));
        EXPECT_FALSE(cards[i]->isFaceUp());
        EXPECT_FLOAT_EQ(cards[i]->getScale(), 0.5f);
        EXPECT_EQ(cards[i]->getZOrder(), static_cast<int>(i) + 110);
        EXPECT_EQ(cards[i]->getTouchPriority(), -static_cast<int>(i) - 10000);
        EXPECT_FALSE(cards[i]->isTouchEnabled());
    }
    // A seat right of the table puts its cards on its left.
    const int position = seat->getSeatPosition();
    EXPECT_EQ(seat->getLocationByIndex(0),
              XocDiaDeck::getLocationByIndex(0, position, seat->getContentSize().width));

    // Replacing keeps the count; the old card leaves the seat.
    XocDiaCard* old = cards[2];
    // Holds the replaced card alive; once the seat lets go of it, reading its parent could
    // otherwise touch a freed object.
    eng::RefPtr<XocDiaCard> keep(old);
    seat->setCard(XocDiaCard::create(3), 2);
    // Index 20 is past the end and must change nothing, neither adding a card nor replacing one.
    seat->setCard(XocDiaCard::create(3), 20);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(table->getnCards(1)[2], 3);
    EXPECT_EQ(cards.size(), 13u);

    // Rows are numbered from the bottom: 3 is the top row with cards 0 to 2, and 1 is the bottom
    // row starting at card 8. Dark cards are tinted to 166, others stay at 255.
    seat->setCardDarkByChiIndex(3);
    struct Row {
        size_t index;
        bool dark;
    };
    for (const Row& r : {Row{0, true}, Row{2, true}, Row{3, false}, Row{12, false}})
        EXPECT_EQ(cards[r.index]->getColor().r == 166, r.dark) << r.index;
    seat->setCardDarkByChiIndex(1);
    EXPECT_EQ(cards[8]->getColor().r, 166);
    EXPECT_EQ(cards[5]->getColor().r, 255);
    seat->setCardDarkByChiIndex(7);  // no such row
    EXPECT_EQ(cards[5]->getColor().r, 255);
    seat->shadowAllCards();
    for (XocDiaCard* c : cards) EXPECT_EQ(c->getColor(), eng::Color3B(166, 166, 166));
    seat->openAllCards();
    // The cards turn over in an animation, so their faces are checked only after it has had time
    // to finish.
    advance(0.6f);
    EXPECT_TRUE(cards[0]->isFaceUp());
    EXPECT_FALSE(cards[3]->isFaceUp());  // no face to show

    // The callback form of the banker mark frees its flag.
    seat->setIsDealer(nullptr, new bool(true));
    EXPECT_TRUE(seat->isDealerShown());
    seat->setIsDealer(nullptr, nullptr);

    deliver(listener, Body(ids::kGameEnd));
    ASSERT_EQ(table->getController()->getGameState(), 4);
    // Chair 4 is seated, so it is the ended round that turns these cards away, and the value along
    // with them.
    table->notiEndCards({1, 2}, 4, 5);
    EXPECT_TRUE(table->getnCards(4).empty());
    EXPECT_EQ(table->getPlayerByChair(4)->getCardsValue(), 0);
}

}  // namespace

namespace {

TEST_F(XocDiaScreensTest, BubblesBackKeyChatAndKick) {
    deliver(listener, joinBody(0, {1, 1}));
    XocDiaGameView* table = view();
    ASSERT_NE(table, nullptr);

    // The bubbles join the table once, however often they are asked to.
    MiniGameButton* bubble = MiniGameButton::getInstace();
    MiniPokerButton* poker = MiniPokerButton::getInstace();
    EXPECT_EQ(bubble->getParent(), table);
    EXPECT_TRUE(bubble->isInGame());
    poker->addToParent(table);
    // Starts a glide before the repeated calls below. Adding a bubble again must neither move it
    // nor stop its running action.
    poker->runAction(eng::MoveTo::create(1, eng::Vec2(200, 200)));
    const eng::Vec2 at = bubble->getPosition();
    for (int i = 0; i < 2; ++i) {
        bubble->addToParent(table);
        poker->addToParent(table);
    }
    size_t bubbles = 0;
    // Counts child entries rather than checking parents, since a bubble added twice would still
    // report the right parent.
    for (eng::Node* child : table->getChildren()) bubbles += child == bubble || child == poker;
    EXPECT_EQ(bubbles, 2u);
    EXPECT_EQ(bubble->getPosition(), at);
    EXPECT_EQ(bubble->getZOrder(), MiniGameButton::kZOrder);
    advance(1.1f);
    EXPECT_EQ(poker->getPosition(), eng::Vec2(200, 200));  // its glide went on

    // The chat button rides on the table bar.
    ASSERT_NE(table->getTableInfoView(), nullptr);
    EXPECT_NE(table->getTableInfoView()->getChatButton(), nullptr);
    EXPECT_EQ(table->getTableInfoView()->getParent(), table);

    // The back key: one press in a round toggles leaving after it, outside a round it leaves.
    deliver(listener, roomInfo(false, 0, {1000, 5000, 10000, 50000, 100000}));
    deliver(listener, gameStart(false, 0, 10));
    sent.clear();
    director()->pressBack();
    frame();
    EXPECT_TRUE(sentCommands().empty());
    director()->pressBack();
    frame();
    deliver(listener, Body(ids::kGameEnd));
    EXPECT_TRUE(sentCommands().empty());  // toggled off again: stays
    director()->pressBack();
    frame();
    EXPECT_EQ(sentCommands(), (std::vector<int>{ids::kUserExit}));

    sent.clear();
    table->onCaiCanBtnClicked();
    EXPECT_EQ(sentCommands(), (std::vector<int>{ids::kCaiCan}));
    // With the own player in chair 0, chairs and places on screen have the same numbers.
    EXPECT_EQ(table->getChairPos(1), 1);
    EXPECT_EQ(table->getChairPos(0), 0);

    struct Kick {
        int chair, reason, stored;
    };
    // A kick of someone else leaves the stored reason alone; a kick of the own chair stores it.
    for (const Kick& k : {Kick{1, 4, -2}, Kick{0, 5, 5}}) {
        RoomVO::outRoomReason = -2;
        deliver(listener, Body(ids::kKick).byte(k.chair).byte(k.reason));
        EXPECT_EQ(RoomVO::outRoomReason, k.stored) << k.chair;
    }
    // The reason is static and outlives the test, so it is put back for whatever runs next.
    RoomVO::outRoomReason = -2;
}

}  // namespace

namespace {

TEST_F(XocDiaRenderTest, SeatCardsAtTheRoundsEndAndArranging) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quorbelingame0");
    deliver(listener, joinBody(0, {1, 1, 1, 0, 1}));
    // Looked up by hand because view() belongs to the other fixture.
    auto* table =
        dynamic_cast<XocDiaGameView*>(director()->getRunningScene()->getChildByTag(XocDiaGameView::kViewTag));
    ASSERT_NE(table, nullptr);
    table->notiEndCards({0, 13, 26, 39, 51}, 1, 0);
    // Chair 4 has its cards turned up and chair 1 keeps them face down, so one picture shows both.
    // Chair 3 is left empty.
    table->notiEndCards({4, 8, 12}, 4, 0);
    table->getPlayerByChair(4)->openAllCards();
    auto* own = dynamic_cast<XocDiaOwnerDeck*>(table->getPlayerByChair(0));
    ASSERT_NE(own, nullptr);
    // For these ids the second term is 0 and the first is 0, 4, 8 up to 48, which is one whole
    // suit from ace to king.
    for (int id = 0; id < 13; ++id) own->addCard(XocDiaCard::create(id * 4 % 52 + id / 13));
    own->onReady(false);
    // Long enough for both the row icons to fade in and chair 4's cards to turn.
    advance(0.6f);
    save("xocdia_cards.png");
}

}  // namespace

/*
 * Plays server packets into a Mau Binh table through its socket listener and reads back the game
 * state, the packets sent in reply and what the seats show. A 3005 join has to come first, because
 * it builds the controller and the view; the dealt helper joins, deals, waits for the cards to
 * land and then empties the list of sent packets. The controller is reached through the listener's
 * static accessor, so tests that run several cases reset the module between them. The arranging
 * tests start from such a deal and add touches, while the last test builds single cards without a
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MauBinhTableSupport.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/RoomVO.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/maubinh/BinhEffect.h"
#include "games/maubinh/BinhOppDeck.h"
#include "games/maubinh/MBCard.h"
#include "games/maubinh/rules/MBGroupCardLogic.h"
#include "games/table/StartButton.h"

using namespace eng;

namespace mb_test {
namespace {

class MauBinhControllerTest : public MauBinhTableTest {};

// Only a join may create the table. A deal (3014) or an arrangement notice (3016) that arrives
// earlier is dropped and leaves neither a view nor a controller behind.
TEST_F(MauBinhControllerTest, TableCommandsBeforeTheJoinAreDroppedAndOneSceneIsBuilt) {
    deliver(startBody(fourNinesHand(), {true, true}));
    deliver(Body(3016).byte(0));
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(SocketListenerMB::gameController, nullptr);

    const int depth = director()->getSceneStackDepth();
    deliver(joinBody(0, {1, 0, 0, 0}, {11, -1, -1, -1}, 11));
    advance(0.6f);
    ASSERT_NE(view(), nullptr);
    // One more scene on the stack shows that the table was pushed over the previous scene and did
    // not replace it.
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    EXPECT_EQ(controller()->getGameState(), BinhController::WAITING);

    // A second join builds nothing; the open table takes its data.
    BinhGameView* first = view();
    // This join names user 12 as owner, who sits in chair 1, so the owner chair becomes 1. With
    // two seats taken the state also moves from WAITING to AUTO_START.
    deliver(joinBody(0, {1, 1, 0, 0}, {11, 12, -1, -1}, 12));
    advance(0.6f);
    EXPECT_EQ(view(), first);
    EXPECT_EQ(director()->getSceneStackDepth(), depth + 1);
    EXPECT_EQ(controller()->getOwnerChair(), 1);
    EXPECT_EQ(view()->playerCount(), 2);
    EXPECT_EQ(controller()->getGameState(), BinhController::AUTO_START);

    // The server's 3100 changes nothing, the owner least of all.
    deliver(Body(3100).byte(1).intv(3).byteList({1, 2}).byteList({}));
    EXPECT_EQ(controller()->getOwnerChair(), 1);
}

// The state after a join depends on who is seated and on my own status: one player waits, two can
// start, and status 5 in my chair makes me a viewer.
TEST_F(MauBinhControllerTest, JoinStateFollowsTheSeats) {
    struct Row {
        const char* name;
        std::vector<int> statuses;
        std::vector<int> userIds;
        int state;
        bool watching;
        std::vector<int> sent;
    };
    const Row rows[] = {
        {"alone", {1, 0, 0, 0}, {11, -1, -1, -1}, BinhController::WAITING, false, {3002}},
        {"two seated", {1, 1, 0, 0}, {11, 12, -1, -1}, BinhController::AUTO_START, false, {3002}},
        {"watching a hand", {5, 3, 3, 0}, {11, 12, 13, -1}, BinhController::OVER, true, {3100, 3002}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the reset the next join would only update the open table, and the row would test
        // a refresh instead of a first join.
        resetModule();
        sent.clear();
        deliver(joinBody(0, row.statuses, row.userIds, 12));
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->getGameState(), row.state);
        EXPECT_EQ(controller()->isWatching(), row.watching);
        // The order counts as well as the content: a viewer sends 3100 before the 3002 that the
        // other joins send alone.
        EXPECT_EQ(sentCommands(), row.sent);
        EXPECT_EQ(view()->getShownStt(), row.state);
        if (row.watching) {
            EXPECT_TRUE(view()->getDeck(0)->isViewer());
        }
    }
}

// The table state after a sequence of server commands from a dealt hand of four.
TEST_F(MauBinhControllerTest, HandStateTable) {
    struct Row {
        const char* name;
        std::vector<std::vector<char>> commands;
        int state;
        std::vector<int> sent;
    };
    const std::vector<int> other = plainHand();
    // Each row lists the packets that follow the deal, the state they lead to and the replies they
    // cause. A forced send (3018) answers with 3016 but the state stays ARRANGING, since it is the
    // 3016 from the server for chair 0 that makes it ARRANGED. An auto start (3012) counts only
    // once 3015 has ended the hand.
    const Row rows[] = {
        {"another chair arranged", {Body(3016).byte(2)}, BinhController::ARRANGING, {}},
        {"my arrangement taken", {Body(3016).byte(0)}, BinhController::ARRANGED, {}},
        {"my arrangement withdrawn", {Body(3016).byte(0), Body(3017).byte(0)}, BinhController::ARRANGING, {}},
        {"forced sending", {Body(3018)}, BinhController::ARRANGING, {3016}},
        {"my own revealed hand",
         {Body(3028).byteList(other).byte(0).byte(0).byte(6)},
         BinhController::ARRANGED,
         {}},
        {"another's revealed hand",
         {Body(3028).byteList(other).byte(0).byte(1).byte(6)},
         BinhController::ARRANGED,
         {}},
        {"hand over", {Body(3015)}, BinhController::OVER, {}},
        {"auto start during the hand", {Body(3012).boolean(false).intv(5)}, BinhController::ARRANGING, {}},
        {"auto start after it",
         {Body(3015), Body(3012).boolean(false).intv(5)},
         BinhController::AUTO_START,
         {}},
        {"a chair out of range leaves", {Body(3008).byte(7)}, BinhController::ARRANGING, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        sent.clear();
        dealt();
        // Kept because the reveal of my own chair carries different cards, and the local
        // arrangement must survive it.
        const std::vector<int> before = own()->getnCards();
        for (const auto& c : row.commands) deliver(c);
        advance(0.6f);
        EXPECT_EQ(controller()->getGameState(), row.state);
        EXPECT_EQ(sentCommands(), row.sent);
        // Holds for each row, also for the leave packet that names chair 7, which has no seat to
        // empty.
        EXPECT_EQ(view()->playerCount(), 4);
        // The name is a C string, so it is wrapped in std::string to compare the text and not the
        // pointers.
        if (std::string(row.name) == "my own revealed hand") {
            EXPECT_EQ(own()->getnCards(), before);
        }
        if (std::string(row.name) == "another's revealed hand") {
            // Another player's cards are not kept in packet order: the seat sorts each chi for
            // display, so the expected ids go through the same sorting.
            EXPECT_EQ(view()->getDeck(1)->getnCards(), displayOrder(other));
        }
    }
}

// When the server forces the send, the rank order of the three chi is not a condition for sending;
// the hand goes out even though it is rated INVALID.
TEST_F(MauBinhControllerTest, ForcedSendingSendsTheArrangementEvenInInvalidOrder) {
    std::vector<int> invalid = fourNinesHand();
    // Chi 1 and chi 2 exchanged: the straight flush in the middle beats the four below.
    std::swap_ranges(invalid.begin() + 3, invalid.begin() + 8, invalid.begin() + 8);
    dealt(invalid);
    EXPECT_EQ(own()->getHandKind(), MBPlayerCardLogic::INVALID);
    deliver(Body(3018));
    ASSERT_EQ(sentCommands(), std::vector<int>{3016});
    // The payload is three leading bytes followed by the thirteen card ids in slot order, 16 bytes
    // in all.
    std::vector<uint8_t> expected{13, 0, 13};
    for (int id : own()->getnCards()) expected.push_back(static_cast<uint8_t>(id));
    EXPECT_EQ(sent[0].payload, expected);
    // The seat may reorder cards within the hand, so both lists are sorted first; equal lists then
    // prove that no card was lost or doubled.
    std::vector<int> sorted = own()->getnCards();
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> dealtIds = invalid;
    std::sort(dealtIds.begin(), dealtIds.end());
    EXPECT_EQ(sorted, dealtIds);
}

// A player in a running hand can only ask to leave, and the 3008 goes out when 3015 ends the hand.
// A viewer has no hand to finish, so the back key sends 3008 at once.
TEST_F(MauBinhControllerTest, QuitDuringAHandWaitsForItsEndAndAViewerLeavesAtOnce) {
    dealt();
    view()->onQuitButtonClick(nullptr);
    EXPECT_TRUE(sent.empty());
    view()->onQuitButtonClick(nullptr);
    // Three clicks, an odd number, so the wish to leave stands at the end whether a click sets it
    // or toggles it.
    view()->onQuitButtonClick(nullptr);
    EXPECT_TRUE(sent.empty());
    deliver(Body(3015));
    EXPECT_EQ(sentCommands(), std::vector<int>{3008});

    resetModule();
    deliver(joinBody(0, {5, 3, 3, 0}, {11, 12, 13, -1}, 12));
    // The join as a viewer already sent 3100 and 3002; clearing them leaves only the reply to the
    // back key.
    sent.clear();
    view()->keyBackClicked();
    EXPECT_EQ(sentCommands(), std::vector<int>{3008});
}

TEST_F(MauBinhControllerTest, ReconnectWithAnErrorLeavesAndOtherwiseRestoresTheHand) {
    // Builds a 3900 reconnect with players in chairs 0 and 1 and nobody in chairs 2 and 3. Chair 0
    // gets real cards, while chair 1 gets thirteen ids of 255, which lie outside the deck of 0 to
    // 51 and stand for cards that are not revealed. The empty chairs get empty card lists.
    auto restore = [](int error, int phase) {
        Body b(3900, error);
        b.byteList({3, 3, 0, 0}).shortv(4);
        for (int32_t id : {11, 12, -1, -1})
            b.str("").intv(id).str("P").longv(5000).longv(0).intv(0).intv(0).intv(1).str("");
        b.byte(30).longv(500).intv(1).byte(phase).byte(0).byte(0).byte(0).byte(0);
        b.shortv(4).boolean(false).boolean(true).boolean(false).boolean(false);
        b.shortv(4).byteList(fourNinesHand()).byteList(std::vector<int>(13, 255)).byteList({}).byteList({});
        b.shortv(4).intv(6).intv(6).intv(6).intv(6);
        b.byte(0);
        return b;
    };
    // With a non-zero error the rest of the body is not used to restore a table; the client
    // answers with a leave packet.
    deliver(restore(1, 1));
    EXPECT_EQ(sentCommands(), std::vector<int>{3008});

    resetModule();
    sent.clear();
    deliver(restore(0, 1));
    advance(0.6f);
    ASSERT_NE(own(), nullptr);
    // The controller reports ARRANGED here while the own seat is still open for arranging, so
    // neither value can be derived from the other after a reconnect.
    EXPECT_EQ(controller()->getGameState(), BinhController::ARRANGED);
    EXPECT_EQ(own()->getnCards().size(), 13u);
    EXPECT_TRUE(own()->isArranging());
    EXPECT_TRUE(static_cast<BinhOppDeck*>(view()->getDeck(1))->isArrangedShown());
    // After the restore 3107 is sent first and 3002 second.
    EXPECT_EQ(sentCommands(), (std::vector<int>{3107, 3002}));
}

// Touches on the own seat while arranging.
class MauBinhArrangeTest : public MauBinhTableTest {
protected:
    // The asserts stop a test here if the deal has not reached the arranging stage, because
    // touches on a seat that is not arranging would prove nothing.
    void SetUp() override {
        MauBinhTableTest::SetUp();
        dealt();
        ASSERT_NE(own(), nullptr);
        ASSERT_TRUE(own()->isArranging());
    }
    // A point on the uncovered left part of a slot's card.
    Vec2 at(int slot) const {
        // The point comes from the slot's layout position and not from the card standing there, so
        // it stays the same while that card is raised or dragged.
        return own()->convertToWorldSpace(own()->getCardLocationUnready(slot) + Vec2(20, 60));
    }
    // The wait after the touch lets a raised, swapped or returned card finish its move before
    // positions are compared.
    void tap(int slot) {
        director()->tap(at(slot));
        frame();
        advance(0.3f);
    }
    // The finger stops halfway before it reaches the target, and a frame runs after each touch
    // event, so the seat sees a movement and not a jump from start to end.
    void drag(int slot, const Vec2& to) {
        director()->touchBegan(1, at(slot));
        frame();
        director()->touchMoved(1, (at(slot) + to) / 2);
        frame();
        director()->touchMoved(1, to);
        frame();
        director()->touchEnded(1, to);
        frame();
    }
    std::vector<int> ids() const { return own()->getnCards(); }
};

TEST_F(MauBinhArrangeTest, TapsAndDragsSwapChooseOrPutBack) {
    const std::vector<int> start = ids();
    // The expected order is always built from the starting hand and not from the current one, so
    // the hand must be back at the start before each use.
    auto swapped = [&](int a, int b) {
        std::vector<int> v = start;
        std::swap(v[static_cast<size_t>(a)], v[static_cast<size_t>(b)]);
        return v;
    };

    // Tap one, tap another: the two swap; the next tap chooses afresh.
    tap(0);
    EXPECT_EQ(own()->getChosenSlot(), 0);
    EXPECT_FLOAT_EQ(own()->getCard(0)->getPositionY(),
                    own()->getCardLocationUnready(0).y + BinhOwnerDeck::kRaise);
    tap(9);
    EXPECT_EQ(ids(), swapped(0, 9));
    EXPECT_EQ(own()->getChosenSlot(), -1);
    tap(4);
    EXPECT_EQ(own()->getChosenSlot(), 4);
    // The same card again: put back, nothing chosen, nothing moved.
    tap(4);
    EXPECT_EQ(own()->getChosenSlot(), -1);
    EXPECT_EQ(ids(), swapped(0, 9));
    EXPECT_EQ(own()->getCard(4)->getPosition(), own()->getCardLocationUnready(4));

    // Back to the start: swap 0 and 9 again.
    tap(0);
    tap(9);
    ASSERT_EQ(ids(), start);

    struct Row {
        const char* name;
        int slot;
        Vec2 to;
        std::vector<int> expected;
    };
    // The seat's own origin in world space; the drop points below are offsets from it.
    const Vec2 seat = own()->convertToWorldSpace(Vec2(0, 0));
    const Row rows[] = {
        {"onto another card", 1, at(11), swapped(1, 11)},
        {"onto empty space in the seat", 2, seat + Vec2(100, 140), start},
        {"far off the seat", 5, seat + Vec2(-400, 600), start},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        drag(row.slot, row.to);
        advance(0.3f);
        EXPECT_EQ(ids(), row.expected);
        EXPECT_EQ(own()->getChosenSlot(), -1);
        // After any drop, hit or miss, each card must rest exactly on its slot without highlight,
        // including the one that was under the finger.
        for (int slot = 0; slot < 13; ++slot) {
            EXPECT_EQ(own()->getCard(slot)->getPosition(), own()->getCardLocationUnready(slot)) << slot;
            EXPECT_FALSE(own()->getCard(slot)->isHighLight()) << slot;
        }
        // Only the first row changes the hand. Tapping slots 1 and 11 swaps them back, so the next
        // row starts from the same order.
        if (ids() != start) {
            tap(row.slot);
            tap(11);
        }
        ASSERT_EQ(ids(), start);
    }
}

TEST_F(MauBinhArrangeTest, TouchesAreIgnoredWhileAProfilePopupIsOpen) {
    Node* popup = Node::create();
    // The popup is a bare node that takes no touches itself. The seat has to notice it by its tag
    // in the running scene and ignore the touches on its own.
    director()->getRunningScene()->addChild(popup, 10002, BinhDeck::kProfilePopupTag);
    const std::vector<int> before = ids();
    tap(0);
    tap(9);
    drag(1, at(11));
    EXPECT_EQ(own()->getChosenSlot(), -1);
    EXPECT_EQ(ids(), before);
}

TEST_F(MauBinhArrangeTest, SwapButtonExchangesChiOneAndTwoAndTheBadgeFollows) {
    const ConfigLoader* texts = ConfigLoader::getInstance();
    (void)texts;
    // Looks the text up under the key of the hand kind, so the test compares kinds and does not
    // depend on the wording in the configuration.
    auto name = [](int kind) {
        return ConfigLoader::getInstance()->CFS(MBGroupCardLogic::kindMessageKey(kind));
    };
    EXPECT_EQ(own()->getBadgeName(), "game/binh/cuoc_mb/mb_tuquychi2.png");
    EXPECT_EQ(own()->getChiName(1), name(MBGroupCardLogic::STRAIGHT_FLUSH));
    EXPECT_EQ(own()->getChiName(2), name(MBGroupCardLogic::FOUR_OF_A_KIND));
    EXPECT_EQ(own()->getChiName(3), name(MBGroupCardLogic::HIGH_CARD));

    const std::vector<int> before = ids();
    director()->tapNode(view()->getSwapButton());
    frame();
    advance(0.6f);
    // Chi 2 is slots 3 to 7 and chi 1 is slots 8 to 12, so slot 3 trades with slot 8, slot 4 with
    // slot 9 and so on. The order inside each chi does not change.
    for (int i = 3; i <= 7; ++i) {
        EXPECT_EQ(ids()[static_cast<size_t>(i)], before[static_cast<size_t>(i + 5)]);
        EXPECT_EQ(ids()[static_cast<size_t>(i + 5)], before[static_cast<size_t>(i)]);
    }
    // The straight flush now sits in chi 2 above the four nines in chi 1, which is an invalid
    // order. The badge says so, but swapping and sending both stay available.
    EXPECT_EQ(own()->getBadgeName(), "game/binh/cuoc_mb/mb_em_7.png");
    EXPECT_EQ(own()->getChiName(1), name(MBGroupCardLogic::FOUR_OF_A_KIND));
    EXPECT_EQ(own()->getChiName(2), name(MBGroupCardLogic::STRAIGHT_FLUSH));
    EXPECT_TRUE(view()->getSwapButton()->isVisible());
    EXPECT_TRUE(view()->getDoneButton()->isVisible());

    // Done: the arrangement goes out in slot order.
    director()->tapNode(view()->getDoneButton());
    frame();
    ASSERT_EQ(sentCommands(), std::vector<int>{3016});
    EXPECT_EQ(sent[0].payload.size(), 16u);
    // The server's 3016 for chair 0 confirms the arrangement; after it the seat is closed for
    // touches and the button to rearrange takes the place of the done button.
    deliver(Body(3016).byte(0));
    advance(0.6f);
    EXPECT_FALSE(own()->isArranging());
    EXPECT_TRUE(view()->getRearrangeButton()->isVisible());
    EXPECT_FALSE(view()->getDoneButton()->isVisible());
    director()->tapNode(view()->getRearrangeButton());
    frame();
    // Asking to rearrange adds a 3017 after the earlier 3016.
    EXPECT_EQ(sentCommands(), (std::vector<int>{3016, 3017}));
}

TEST_F(MauBinhControllerTest, BadgeByHand) {
    struct Row {
        const char* name;
        std::vector<int> ids;
        std::string badge;
    };
    std::vector<int> invalid = fourNinesHand();
    std::swap_ranges(invalid.begin() + 3, invalid.begin() + 8, invalid.begin() + 8);
    const Row rows[] = {
        {"four of a kind in chi 2", fourNinesHand(), "game/binh/cuoc_mb/mb_tuquychi2.png"},
        {"invalid order", invalid, "game/binh/cuoc_mb/mb_em_7.png"},
        {"no bonus", plainHand(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetModule();
        dealt(row.ids);
        EXPECT_EQ(own()->getBadgeName(), row.badge);
        // The badge node exists even for a hand without a bonus, so it is its visibility that has
        // to follow the name.
        EXPECT_EQ(own()->getBadge()->isVisible(), !row.badge.empty());
    }
}

// The comparison of one chi against three opponents, then the end of the comparison.
TEST_F(MauBinhControllerTest, ChairAMoneyShowsOnceAsTheSumAndTheLastChiClosesAll) {
    dealt(plainHand());
    for (int chair = 1; chair < 4; ++chair)
        deliver(Body(3028).byteList(plainHand()).byte(0).byte(chair).byte(6));
    deliver(Body(3025).byte(1));
    EXPECT_NE(view()->getBackground()->getChildByTag(BinhEffect::kChiLabelTag), nullptr);
    const int64_t amounts[] = {100, 200, 300};
    const int outcomes[] = {1, -1, 1};
    for (int i = 0; i < 3; ++i) {
        // The outcome is cut to one byte on the wire, so the -1 of the second comparison travels
        // as 255.
        deliver(compareBody(amounts[i], 1, 0, i + 1, outcomes[i]));
        advance(1.4f);
        const bool shown = own()->getChildByTag(BinhDeck::kMoneyTag) != nullptr;
        // My seat takes part in all three comparisons. Its money waits until the third one is in,
        // so it shows once and not three times.
        EXPECT_EQ(shown, i == 2) << "after comparison " << i + 1;
        // The outcome mark shows on the local player's opponents only.
        EXPECT_NE(view()->getDeck(i + 1)->getChildByTag(BinhDeck::kOutcomeTag), nullptr);
        EXPECT_EQ(own()->getChildByTag(BinhDeck::kOutcomeTag), nullptr);
    }
    // Chi 2 and 3 are opened like chi 1, while the value 4 closes the comparison: the chi label
    // goes and the cards return to their places.
    for (int chi : {2, 3, 4}) deliver(Body(3025).byte(chi));
    advance(0.6f);
    EXPECT_EQ(view()->getBackground()->getChildByTag(BinhEffect::kChiLabelTag), nullptr);
    for (int chair = 0; chair < 4; ++chair)
        for (int slot = 0; slot < 13; ++slot) {
            BinhDeck* deck = view()->getDeck(chair);
            EXPECT_EQ(deck->getCard(slot)->getPosition(), deck->getLocationByIndex(slot))
                << chair << ":" << slot;
            // An opened chi may be drawn above the others. Once closed, the thirteen cards must be
            // back within the thirteen z orders reserved for the slots.
            EXPECT_LT(deck->getCard(slot)->getZOrder(), BinhDeck::kSlotZOrder + 13);
        }

    // A 3019 with chi 4 only clears the marks.
    deliver(compareBody(0, 4, 0, 1, 0));
    EXPECT_EQ(view()->getDeck(1)->getChildByTag(BinhDeck::kOutcomeTag), nullptr);
    EXPECT_EQ(controller()->getGameState(), BinhController::ARRANGED);
}

TEST_F(MauBinhControllerTest, RevealedHandsAndScoopsMarkTheirSeats) {
    std::vector<int> invalid = fourNinesHand();
    std::swap_ranges(invalid.begin() + 3, invalid.begin() + 8, invalid.begin() + 8);
    dealt(invalid);
    deliver(Body(3016).byte(0));
    // Chair 1 holds three flushes; the others ordinary hands.
    deliver(Body(3028).byteList(plainHand()).byte(0).byte(1).byte(MBPlayerCardLogic::BA_THUNG));
    deliver(Body(3028).byteList(plainHand()).byte(0).byte(2).byte(6));
    deliver(Body(3028).byteList(plainHand()).byte(0).byte(3).byte(6));
    Body reveal(3023);
    // One amount for each of the four chairs, and they add up to zero: -300 + 1900 - 800 - 800 =
    // 0.
    reveal.byte(0).shortv(4).longv(-300).longv(1900).longv(-800).longv(-800);
    deliver(reveal);
    // The invalid own hand and the special hand are marked; the ordinary ones are not.
    EXPECT_NE(own()->getChildByTag(BinhDeck::kHandBadgeTag), nullptr);
    EXPECT_TRUE(own()->isSpecialShown());
    EXPECT_NE(view()->getDeck(1)->getChildByTag(BinhDeck::kHandBadgeTag), nullptr);
    EXPECT_TRUE(view()->getDeck(1)->isSpecialShown());
    for (const auto& c : view()->getDeck(1)->getCards()) EXPECT_TRUE(c->isFaceUp());
    EXPECT_EQ(view()->getDeck(2)->getChildByTag(BinhDeck::kHandBadgeTag), nullptr);

    // Chi 1 greys only the seats still compared.
    deliver(Body(3025).byte(1));
    // Slot 0 belongs to chi 3, so on a seat still in the comparison it goes grey while chi 1 is
    // open. Chair 1 was settled by its special hand and keeps full colour.
    EXPECT_EQ(view()->getDeck(2)->getCard(0)->getColor().r, BinhDeck::kGrey);
    EXPECT_EQ(view()->getDeck(1)->getCard(0)->getColor().r, 255);

    // Chair 2 scoops chair 3: the loser gets the mark, both show money.
    Body scoop(3020);
    // The four amounts go by chair and only chair 3 has one, 300; the last number names the
    // winner, chair 2.
    scoop.shortv(4).longv(0).longv(0).longv(0).longv(300).intv(2);
    deliver(scoop);
    EXPECT_NE(view()->getDeck(3)->getChildByTag(BinhDeck::kScoopTag), nullptr);
    EXPECT_EQ(view()->getDeck(2)->getChildByTag(BinhDeck::kScoopTag), nullptr);
    EXPECT_NE(view()->getDeck(2)->getChildByTag(BinhEffect::kMoneyTag), nullptr);
    EXPECT_NE(view()->getDeck(3)->getChildByTag(BinhEffect::kMoneyTag), nullptr);
    // A scoop naming a chair out of range changes nothing.
    Body stray(3020);
    stray.shortv(4).longv(0).longv(0).longv(0).longv(300).intv(9);
    deliver(stray);
    EXPECT_EQ(view()->playerCount(), 4);
}

// A viewer who joins in the middle of a hand gets the seats drawn from one 3101 packet, without
// the packets that led up to this point.
TEST_F(MauBinhControllerTest, AViewerSeesTheHandInProgress) {
    deliver(joinBody(0, {5, 3, 3, 0}, {11, 12, 13, -1}, 12));
    Body info(3101);
    info.byte(2).intv(0);
    info.shortv(4).boolean(false).boolean(true).boolean(true).boolean(false);
    info.shortv(4).boolean(false).boolean(true).boolean(true).boolean(false);
    // The statuses come first and the hand kinds second. Chair 2 has kind 4 where the others have
    // 6, and it is the seat expected to be opened as a special hand.
    info.byteList({5, 3, 3, 0}).byteList({6, 6, 4, 6});
    info.shortv(4)
        .byteList({})
        .byteList(std::vector<int>(13, 255))
        .byteList(std::vector<int>(13, 255))
        .byteList({});
    info.byte(2);
    deliver(info);
    advance(0.6f);
    EXPECT_TRUE(view()->getDeck(0)->isViewer());
    // The viewer's own chair has an empty card list in the packet, so its seat holds no cards at
    // all.
    EXPECT_EQ(view()->getDeck(0)->cardCount(), 0);
    EXPECT_EQ(view()->getDeck(1)->cardCount(), 13);
    // Chi 1 and 2 shown on the ordinary hand; the special hand opened whole.
    BinhDeck* ordinary = view()->getDeck(1);
    // Slots 8 and 3 are the first cards of chi 1 and chi 2, which have left their resting places;
    // slot 0 is in chi 3 and has not.
    EXPECT_EQ(ordinary->getCard(8)->getPosition(), ordinary->getCardLocationOpenChi(8));
    EXPECT_EQ(ordinary->getCard(3)->getPosition(), ordinary->getCardLocationOpenChi(3));
    EXPECT_EQ(ordinary->getCard(0)->getPosition(), ordinary->getLocationByIndex(0));
    EXPECT_TRUE(view()->getDeck(2)->isSpecialShown());
    EXPECT_NE(view()->getDeck(2)->getChildByTag(BinhDeck::kHandBadgeTag), nullptr);
}

TEST_F(MauBinhControllerTest, AWinnerLeavingDuringTheHandIsGoneAtOnce) {
    dealt();
    deliver(Body(3008).byte(2));
    // The lookup returns null for an emptied chair, so code that walks over the chairs must test
    // the deck before using it.
    EXPECT_EQ(view()->getDeck(2), nullptr);
    EXPECT_EQ(view()->playerCount(), 3);
    EXPECT_EQ(controller()->getPlayerStatus(2), BinhController::EMPTY);
}

// The card answers rank and suit indexes; the Mau Binh number and suit stay the logic's.
TEST_F(MauBinhControllerTest, CardRankAndSuitIndexes) {
    struct Row {
        int id, shownId, num, type, logicNumber, logicSuit;
    };
    // An id is (number - 2) * 4 + suit - 1. Id 50 divides by 4 into 12 with 2 left, which are the
    // card's two indexes, and gives number 14 and suit 3 in the logic. Ids outside 0 to 51 turn
    // into -1 in all three getters.
    const Row rows[] = {
        {0, 0, 0, 0, 2, 1},     {5, 5, 1, 1, 3, 2},     {50, 50, 12, 2, 14, 3},
        {51, 51, 12, 3, 14, 4}, {-3, -1, -1, -1, 0, 0}, {52, -1, -1, -1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        // The card is not added to a scene, so the RefPtr is what holds it during the checks.
        RefPtr<MBCard> card(MBCard::create(r.id));
        ASSERT_NE(card.get(), nullptr);
        EXPECT_EQ(card->getId(), r.shownId);
        EXPECT_EQ(card->getNum(), r.num);
        EXPECT_EQ(card->getType(), r.type);
        // For ids outside the deck no logic card is built, and the last two columns of those rows
        // are not read.
        if (r.shownId < 0) continue;
        const MBCardLogic logic(r.id);
        EXPECT_EQ(logic.GetNumber(), r.logicNumber);
        EXPECT_EQ(logic.GetSuit(), r.logicSuit);
    }
}

}  // namespace
}  // namespace mb_test

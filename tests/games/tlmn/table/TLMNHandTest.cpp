/*
 * Simulated touches on a dealt hand of thirteen cards check selecting, reordering, playing and
 * passing. Each test starts from the same hand with an empty sent log, acts through drag, tapCard
 * or press, and then reads the hand's ids, selection and card positions. Indexes shift when cards
 * are reordered, so cards are mostly named by id and looked up again with indexOf. Movement takes
 * time, and positions are compared only after the clock has been advanced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TLMNTableSupport.h"
#include "com/security/model/UserVO.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/frame/OwnHandTest.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "support/SceneChecks.h"

using namespace eng;

namespace tlmn_test {
namespace {

// 3S 4S 4H 5C 6D 7S 7H 8D JS QC KD AH 2S
const std::vector<int> kHand = {0, 4, 7, 9, 14, 16, 19, 22, 32, 37, 42, 47, 48};

// The player's own hand after the deal, on the player's turn, with fingers on its cards.
class TLMNHandTest : public table_test::OwnHandTest<TLMNTableTest> {
protected:
    // A card id is rank times four plus suit, with ranks from 3 up to 2 and suits in the order S,
    // C, D, H. So 42 is 10 * 4 + 2, the king of diamonds, and 48 is 12 * 4 + 0, the two of spades.
    void SetUp() override {
        OwnHandTest::SetUp();
        // The macro carries a fatal failure inside dealMine out to SetUp; without it the tests
        // would go on with a hand that was not dealt.
        ASSERT_NO_FATAL_FAILURE(dealMine(kHand));
        sent.clear();
    }

    void drag(int index, const Vec2& by) {
        const Vec2 from = pointOn(index);
        director()->touchBegan(1, from);
        frame();
        // The finger travels in two steps with a frame after each, so a move of 31 is seen first
        // as 15.5 and only then as the full distance.
        director()->touchMoved(1, from + by * 0.5f);
        frame();
        director()->touchMoved(1, from + by);
        frame();
        director()->touchEnded(1, from + by);
        frame();
        // Cards glide to their places, so a position read straight after the release would be one
        // on the way.
        advance(0.3f);
    }
    void tapCard(int index) { drag(index, Vec2(0, 0)); }
};

// The limit lies between 29 and 31 and applies to each axis alone. The move of 29 right and 29 up
// is about 41 long and still toggles, while 40 straight right does not.
TEST_F(TLMNHandTest, SmallMovesToggleLongerOnesReorder) {
    struct Row {
        const char* name;
        Vec2 move;
        bool toggles;
    };
    const Row rows[] = {
        {"still", Vec2(0, 0), true},
        {"29 right, 29 up", Vec2(29, 29), true},
        {"29 left, 29 down", Vec2(-29, -29), true},
        {"31 up", Vec2(0, 31), false},
        {"40 right", Vec2(40, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The index is looked up again in each row, because a longer move may have put the card
        // elsewhere.
        const int at = indexOf(16);
        drag(at, row.move);
        EXPECT_EQ(hand->isSelected(indexOf(16)), row.toggles);
        if (hand->isSelected(indexOf(16))) tapCard(indexOf(16));
        EXPECT_TRUE(hand->getSelection().empty());
    }
}

TEST_F(TLMNHandTest, SelectedCardsSitHigherAndTappingAgainDrops) {
    const int at = indexOf(42);
    const float rest = card(at)->getPositionY();
    tapCard(at);
    ASSERT_TRUE(hand->isSelected(at));
    EXPECT_FLOAT_EQ(card(at)->getPositionY(), rest + TLMNHand::kSelectedRise);
    hand->reloadGui();
    advance(0.3f);
    EXPECT_FLOAT_EQ(card(at)->getPositionY(), rest + TLMNHand::kSelectedRise) << "after a redraw too";
    // selectCard is not a toggle, unlike a tap: on a selected card it leaves the selection at one
    // entry.
    hand->selectCard(at, true);
    EXPECT_EQ(hand->getSelection().size(), 1u) << "selecting a selected card does nothing";
    tapCard(at);
    EXPECT_FALSE(hand->isSelected(at));
    EXPECT_FLOAT_EQ(card(at)->getPositionY(), rest);
}

// The gaps run from a second tap one frame after the first up to 0.3 seconds, by which time the
// cards are at rest. At each of them both cards must end up selected and raised.
TEST_F(TLMNHandTest, ATapDuringTheRedrawStillSelects) {
    // A finger is quicker than the cards' rise: the second tap lands while the first redraws.
    const float gaps[] = {0.0f, 0.05f, 0.1f, 0.2f, 0.3f};
    for (float gap : gaps) {
        SCOPED_TRACE(gap);
        for (int id : {42, 48}) {
            // The point is taken at the moment of each tap, since the row may still be moving from
            // the tap before.
            const Vec2 at = pointOn(indexOf(id));
            director()->touchBegan(1, at);
            director()->touchEnded(1, at);
            frame();
            advance(gap);
        }
        EXPECT_EQ(selectedIds(), (std::set<int>{42, 48}));
        advance(0.3f);
        EXPECT_FLOAT_EQ(card(indexOf(48))->getPositionY(), TLMNHand::kSelectedRise);
        hand->reloadGui();
        // Both cards are put down again, so that every gap starts from an empty selection.
        hand->unSelectCard(indexOf(42), false);
        hand->unSelectCard(indexOf(48), true);
        advance(0.3f);
    }
}

TEST_F(TLMNHandTest, DragMovesTheCardToTheTargetUnderIt) {
    // The target is the place under the card where it is let go, one further when it is not
    // its own place, within the hand.
    const std::pair<int, float> moves[] = {{1, 200}, {5, 200}, {9, 200}, {10, -400}, {3, -300}};
    for (const auto& [from, dx] : moves) {
        // The moves run one after another on the same hand, so the order is read afresh before
        // each.
        const std::vector<int> before = hand->getCardIds();
        const int id = before[static_cast<size_t>(from)];
        const Vec2 droppedAt = card(from)->getPosition() + Vec2(dx, 0);
        int target = hand->getIndexByLocation(droppedAt);
        // Dropping on another card means the gap after it. With from 1 over index 4 the target is
        // 5; with from 10 over index 9 it is 10, the card's own place, and nothing moves.
        if (target != from) target += 1;
        target = std::clamp(target, 0, 13);
        // Taking the card out shifts everything to its right down by one. From 1 to target 5 it is
        // inserted at 4; from 10 to target 6 it stays 6.
        const int place = target > from ? target - 1 : target;
        drag(from, Vec2(dx, 0));
        std::vector<int> expected = before;
        if (target != from) {
            expected.erase(expected.begin() + from);
            expected.insert(expected.begin() + place, id);
        }
        EXPECT_EQ(hand->getCardIds(), expected) << "from " << from;
        EXPECT_FLOAT_EQ(card(indexOf(id))->getPositionX(), hand->getLocByIndex(indexOf(id)).x);
    }
}

TEST_F(TLMNHandTest, LastCardDraggedRightOnlySlidesBack) {
    const std::vector<int> before = hand->getCardIds();
    const Vec2 home = card(12)->getPosition();
    drag(12, Vec2(150, 0));
    EXPECT_EQ(hand->getCardIds(), before);
    EXPECT_FLOAT_EQ(card(12)->getPositionX(), home.x);
}

TEST_F(TLMNHandTest, DraggingClearsTheSelection) {
    tapCard(indexOf(42));
    ASSERT_EQ(hand->getSelection().size(), 1u);
    drag(indexOf(16), Vec2(-300, 0));
    EXPECT_TRUE(hand->getSelection().empty());
    // Cards at rest have a height of 0, so this also shows that the card that was selected has
    // come down.
    for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(card(i)->getPositionY(), 0) << i;
}

TEST_F(TLMNHandTest, TouchSuggestionCompletesARunAndPlayGoesOut) {
    tapCard(indexOf(9));   // 5C
    tapCard(indexOf(14));  // 6D
    // Two taps complete the run 3S 4H 5C 6D 7S 8D. Of the two fours it takes 7 (4H), and of the
    // two sevens 16 (7S).
    EXPECT_EQ(selectedIds(), (std::set<int>{0, 7, 9, 14, 16, 22}));
    const std::vector<int> ids = hand->getSelectedIds();
    // The tapped cards stay first in the selection, in the order of the taps, and the suggested
    // ones follow. The payload below keeps that order.
    EXPECT_EQ(ids[0], 9);
    EXPECT_EQ(ids[1], 14);
    press(hand->getPlayButton());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3021);
    std::vector<uint8_t> payload = {6, 0, 6};
    for (int id : ids) payload.push_back(static_cast<uint8_t>(id));
    EXPECT_EQ(sent[0].payload, payload);
    EXPECT_TRUE(hand->getSelection().empty());
}

TEST_F(TLMNHandTest, RefusedPlaysShowWhyAndSendNothing) {
    // Binh leads a pair of kings.
    deliver(Body(3018).byte(1).byte(20).boolean(true));
    // Ids 40 and 41 are the kings of spades and clubs. The ace tried below outranks them but is a
    // single card, so it cannot answer a pair.
    deliver(Body(3021).byte(0).byte(0).byteList({40, 41}).intv(1));
    deliver(Body(3018).byte(0).byte(20).boolean(false));
    struct Row {
        const char* name;
        std::vector<int> ids;
        const char* toast;
    };
    const Row rows[] = {
        {"nothing selected", {}, "c_m3008"},
        {"a single on a pair", {47}, "c_m3002"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int id : row.ids) hand->selectCard(indexOf(id), true);
        press(hand->getPlayButton());
        EXPECT_EQ(toasts(testsupport::messageText(row.toast)), 1u);
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(hand->getSelection().empty());
        advance(4);
    }
    // The refused plays did not use up the turn: passing still works, and it sends 3022 with no
    // payload.
    press(hand->getPassButton());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3022);
    EXPECT_TRUE(sent[0].payload.empty());
}

// No button is pressed here. The server's packet alone takes the card out of the hand, leaving 13
// - 1 = 12, and puts it on the pile.
TEST_F(TLMNHandTest, ServersConfirmationThrowsTheCardsOnThePile) {
    deliver(Body(3021).byte(0).byte(0).byteList({48}).intv(0));
    advance(0.5f);
    EXPECT_EQ(hand->getCards().size(), 12u);
    EXPECT_EQ(hand->getPlayedCount(), 1);
    EXPECT_EQ(view()->getThrowsCard()->getLastCardIds(), (std::vector<int>{48}));
    TLMNCard* thrown = view()->getThrowsCard()->getLastCardAt(0);
    EXPECT_TRUE(thrown->isFaceUp());
    EXPECT_NEAR(thrown->getScale(), TLMNThrowsCard::kCardScale * 1.2f, 1e-4);
    EXPECT_EQ(thrown->getParent(), view()->getThrowsCard());
    // A thrown card must stop listening for touches, or it could still be tapped on the pile as if
    // it were in the hand.
    EXPECT_FALSE(Director::getInstance()->getTouchDispatcher()->isRegistered(thrown));
}

}  // namespace
}  // namespace tlmn_test

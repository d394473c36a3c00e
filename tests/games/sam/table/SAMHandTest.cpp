/*
 * Tests how the local player's Sam hand lays out its cards, answers touches, checks a play and
 * takes the server's answer. Every test starts from the same ten dealt cards, and the results are
 * read from the hand, the toasts and the recorded packets. Pressing the play button sends a
 * request but moves no card. Cards leave the hand when a 3021 frame is delivered, so a test that
 * needs a shorter hand delivers that frame first.
 */
#include <gtest/gtest.h>

#include <set>

#include "SAMTableSupport.h"
#include "com/security/model/UserVO.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/sam/SAMCard.h"
#include "games/table/frame/OwnHandTest.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "support/SceneChecks.h"

using namespace eng;

namespace sam_test {
namespace {

// 3S 5S 6D 7C 7H 8S 9C 2S 2C 2H
const std::vector<int> kHand = {0, 8, 14, 17, 19, 20, 25, 48, 49, 51};

// The player's own Sam hand after the deal, on the player's turn, with fingers on its cards.
class SAMHandTest : public table_test::OwnHandTest<SAMTableTest> {
protected:
    void SetUp() override {
        OwnHandTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(dealMine(kHand));
        for (const auto& c : hand->getCards()) ASSERT_NE(dynamic_cast<SAMCard*>(c.get()), nullptr);
        // Drops whatever setup sent, so that sent.empty() and sent[0] speak about the test's own
        // presses.
        sent.clear();
    }

    // Plays one finger through the director with a frame after each touch event, then waits 0.3 s
    // before the caller looks at the hand. The start point is taken once, before the touch,
    // because the card may move during it.
    void drag(int index, const Vec2& by) {
        const Vec2 from = pointOn(index);
        director()->touchBegan(1, from);
        frame();
        director()->touchMoved(1, from + by);
        frame();
        director()->touchEnded(1, from + by);
        frame();
        advance(0.3f);
    }
    // Looks the index up at the time of the tap, since an earlier drag may have reordered the
    // cards.
    void tapId(int id) { drag(indexOf(id), Vec2(0, 0)); }
};

TEST_F(SAMHandTest, TenCardsSitAtSamsPlacesAndADragToTheRightPutsACardLast) {
    // Ten cards: no shift for missing ones; each place a card's half width and 20 further.
    const float w = card(0)->getContentSize().width;
    EXPECT_FLOAT_EQ(hand->getLocByIndex(1).x - hand->getLocByIndex(0).x, 20 + w / 2);
    const int first = hand->getCards().front()->getId();
    drag(0, Vec2(900, 0));
    EXPECT_EQ(hand->getCards().back()->getId(), first);
    EXPECT_EQ(hand->getCards().size(), 10u);
    tapId(first);
    EXPECT_EQ(selectedIds(), std::set<int>({first})) << "a still touch toggles";
}

TEST_F(SAMHandTest, ThePlayButtonChecksWithSamsRulesAndTheWholeHand) {
    struct Row {
        const char* name;
        std::vector<int> taps;  // in order
        const char* toast;      // null: the play is sent
    };
    const Row rows[] = {
        {"nothing selected", {}, "c_m3008"},
        {"two cards of different numbers", {25, 8}, "c_m3002"},
        {"a run completed by the suggestion", {8, 14}, nullptr},
        {"a pair", {17, 19}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sent.clear();
        // Skips cards the suggestion has already raised, because a second tap would toggle them
        // off again.
        for (int id : row.taps)
            if (!hand->isSelected(indexOf(id))) tapId(id);
        // Read before the press, which empties the selection whether the play is sent or refused.
        const std::vector<int> order = hand->getSelectedIds();
        // Picks out the run row: tapping 5S and 6D also raises 7C, 8S and 9C, ids 17, 20 and 25.
        if (row.taps.size() == 2 && !row.toast && row.taps[0] == 8) {
            EXPECT_EQ(selectedIds(), std::set<int>({8, 14, 17, 20, 25}));
        }
        press(hand->getPlayButton());
        if (row.toast) {
            EXPECT_GT(toasts(testsupport::messageText(row.toast)), 0u);
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sentCommands(), std::vector<int>({3021}));
            // The payload ends with the count, a 0, the count again and the ids, so a pair ends in
            // 2, 0, 2 and its two ids. Comparing from the end leaves any bytes before that out of
            // the check.
            std::vector<uint8_t> expected = {static_cast<uint8_t>(order.size()), 0,
                                             static_cast<uint8_t>(order.size())};
            for (int id : order) expected.push_back(static_cast<uint8_t>(id));
            EXPECT_EQ(std::vector<uint8_t>(sent[0].payload.end() - static_cast<long>(expected.size()),
                                           sent[0].payload.end()),
                      expected);
            EXPECT_EQ(hand->getCards().size(), 10u) << "the cards wait for the server's broadcast";
        }
        EXPECT_TRUE(hand->getSelection().empty());
    }
}

TEST_F(SAMHandTest, ThePlayThatWouldLeaveOnlyTwosIsRefused) {
    // Seven cards go out, three 2s would be left.
    deliver(Body(3021).byte(0).byte(0).byteList({0, 8, 14, 17, 19, 20}).intv(0));
    // Six of ten cards are gone, leaving 25, 48, 49 and 51. Playing 25 would leave just the three
    // 2s.
    ASSERT_EQ(hand->getCards().size(), 4u);
    tapId(25);
    press(hand->getPlayButton());
    EXPECT_GT(toasts(testsupport::messageText("c_m3023")), 0u);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SAMHandTest, TheOwnPlayLeavesTheHandAndMarksTheLastCard) {
    deliver(Body(3021).byte(0).byte(0).byteList({0, 8, 14, 17, 19, 20, 25, 48, 49}).intv(0));
    EXPECT_EQ(hand->getCards().size(), 1u);
    EXPECT_NE(hand->getChildByTag(3322), nullptr) << "one card left";
    EXPECT_EQ(view()->getThrowsCard()->getLastCardIds().size(), 9u);
}

}  // namespace
}  // namespace sam_test

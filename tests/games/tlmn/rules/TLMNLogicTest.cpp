/*
 * Checks how sets of cards are classified, measured, ordered and arranged, first on hand-written
 * tables and then on seeded random deals. The tables pin exact values, including the order in
 * which cards come back, while the random tests compare the classifier with plays enumerated
 * separately. GetGroupKind reorders the set it is given, so the tests copy or parse a set again
 * wherever its original order matters. The arrangement mode is static state shared between tests
 * and has to be put back after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "CardNames.h"
#include "Plays.h"
#include "games/rules/SuggestionFlow.h"
#include "games/tlmn/rules/TLMNLogic.h"

using cardnames::cards;
using cardnames::names;
using cardnames::sorted;

namespace {

// The two values are separate answers and may disagree: a pair of 2s has kind 2 like other groups
// of one number but special value 9, and K-K-A-A-2-2 has kind 3, no play, yet special value 9 as
// well.
struct KindRow {
    const char* set;
    int kind;
    int special;
};

TEST(TLMNLogicTest, KindAndSpecialPlayOfASet) {
    const KindRow rows[] = {
        {"", 3, 3},
        {"9s", 4, 3},
        {"??", 4, 3},
        {"2s 2h", 2, 9},
        {"2s 2c 2h", 2, 8},
        {"2s 2c 2d 2h", 2, 10},
        {"9s 9c 9d 9h", 2, 10},
        {"3s 4s 5d", 1, 3},
        {"7d 5s 6h", 1, 3},
        {"Qs Kh Ad", 1, 3},
        {"Js Qs Ks As", 1, 3},
        {"Ks Ah 2s", 3, 3},
        {"3s 4s", 3, 3},
        {"5s 6s 8s", 3, 3},
        {"3s 4s 5s 6s 7s 8s", 1, 3},
        {"3s 3c 4s 4c 5s 5c", 7, 7},
        {"5c 3s 4c 3c 5s 4s", 7, 7},
        {"3s 3c 4s 4c 5s 5c 6d 6h", 5, 5},
        {"3s 3c 4s 4c 5s 5c 6d 6h 7s 7c", 6, 6},
        {"3s 3c 4s 4c 5s 5c 6d 6h 7s 7c 8s 8c", 3, 3},
        {"3s 3c 4s 4c 6s 6c", 3, 3},
        {"3s 3c 3d 4s 4c 5s", 3, 3},
        {"3s 3c 4s 4c 5s", 3, 3},
        {"Ks Kc As Ac 2s 2c", 3, 9},
        {"?? ??", 3, 3},
        {"?? 3s 4s", 3, 3},
    };
    for (const KindRow& row : rows) {
        TLMNLogic::CardSet set = cards(row.set);
        EXPECT_EQ(TLMNLogic::GetGroupKind(set), row.kind) << row.set;
        // Parses the row again because GetGroupKind has already put set in number order; this way
        // the special value is tested on the cards as typed.
        EXPECT_EQ(TLMNLogic::getTypeGroupCard(cards(row.set)), row.special) << row.set;
    }
}

TEST(TLMNLogicTest, KindLeavesTheIdsInTheExchangeSortsNumberOrder) {
    const std::pair<const char*, const char*> rows[] = {
        {"7d 5s 6h", "5s 6h 7d"},
        // Not stable: the two 9s come out the other way round.
        {"9h 9s 3c", "3c 9s 9h"},
        {"5s 7h 7s 5c 6s 6c", "5s 5c 6s 6c 7s 7h"},
    };
    // Each position is swapped with any later card of a lower number. In 9h 9s 3c the 9h stays
    // ahead of 9s, then trades places with 3c, which leaves 3c 9s 9h. Later results depend on this
    // exact order, so a stable sort would not be an equal replacement.
    for (const auto& row : rows) {
        TLMNLogic::CardSet set = cards(row.first);
        TLMNLogic::GetGroupKind(set);
        EXPECT_EQ(names(set), row.second) << row.first;
    }
}

TEST(TLMNLogicTest, NumberAndTieBreakingSuit) {
    struct Row {
        const char* set;
        int number;
        int suit;
    };
    // A sequence is measured by its lowest number but by the suit of its highest card: 7s 5s 6c
    // gives 5 and spades (1), 5s 6c 7d gives 5 and diamonds (3). A group takes its best suit, a
    // pair run the number of its top pair, and a set that is no play gives -1 and 0.
    const Row rows[] = {
        {"", -1, 0},
        {"5s 6s 8s", -1, 0},
        {"Kd", 13, 3},
        {"2h", 15, 4},
        {"9s 9h", 9, 4},
        {"9h 9c 9s", 9, 4},
        {"7s 5s 6c", 5, 1},
        {"5s 6c 7d", 5, 3},
        {"3s 3c 4s 4c 5s 5c", 5, 1},
        // The top pair card the number sort puts first: 7h here, 7s when the sort swaps them.
        {"7h 7s 5s 5c 6s 6c", 7, 4},
        {"5s 7h 7s 5c 6s 6c", 7, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TLMNLogic::GetNumber(cards(row.set)), row.number) << row.set;
        EXPECT_EQ(TLMNLogic::GetBiggestType(cards(row.set)), row.suit) << row.set;
    }
}

// This is a display order, not playing strength: -1 puts a ahead of b. Shape decides before
// number, so three kings come before a pair of 3s, and two fours are ordered by number, lowest
// first.
TEST(TLMNLogicTest, GroupOrderOfAnArrangement) {
    struct Row {
        const char* a;
        const char* b;
        int result;
    };
    const Row rows[] = {
        {"3s 4s 5s", "", 1},
        {"3s 3c 4s 4c 5s 5c", "9s 9c 9d 9h", -1},
        {"9s 9c 9d 9h", "3s 3c 4s 4c 5s 5c", 1},
        {"9s 9c 9d 9h", "3s 4s 5s 6s 7s", -1},
        {"3s 4s 5s 6s 7s", "9s 9c 9d 9h", 1},
        {"3s 3c 3d 3h", "9s 9c 9d 9h", -1},
        {"Ks Kc Kd", "3s 3c", -1},
        {"3s 3c", "Ks Kc Kd", 1},
        {"3s 4s 5s", "3c 4s 5s", -1},
        {"3c 4s 5s", "3s 4s 5s", 1},
    };
    // The last two rows differ in one card only, 3s against 3c, and are each other's mirror image,
    // so the suit of an otherwise equal run must settle the order and swapping the arguments must
    // flip the sign.
    for (const Row& row : rows) {
        EXPECT_EQ(TLMNLogic::compareCards(cards(row.a), cards(row.b)), row.result) << row.a << " | " << row.b;
    }
}

TEST(TLMNLogicTest, PenaltyCardsOfARemainingHand) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"Kd 9c", ""},
        {"?? ?? ?? ?? 9s", ""},
        {"Kd 2h 9c 2s", "2h 2s"},
        {"2s 3s 3c 3d 3h Kd", "2s 3s 3c 3d 3h"},
        {"9d 5c 3s 4c 3c 5s 4s", "3s 3c 4s 4c 5s 5c"},
        // A three-pair run discards the four of a kind.
        {"3s 3c 4s 4c 5s 5c 9s 9c 9d 9h", "3s 3c 4s 4c 5s 5c"},
        // A four-pair run discards the three-pair runs it grew from.
        {"4s 4c 5s 5c 6s 6c 7s 7c", "4s 4c 5s 5c 6s 6c 7s 7c"},
        // The scan goes by position: the third 6 hides the 7s from the run.
        {"3s 3c 4s 4c 5s 5c 6s 6c 6d 7s 7c", "3s 3c 4s 4c 5s 5c 6s 6c"},
        {"Js 2h 3s 3c 4s 4c 5s 5c 6s 6c 7s 7c Jc Jd Jh", "2h 3s 3c 4s 4c 5s 5c 6s 6c 7s 7c"},
    };
    // Compared without sorting, so the order is part of the result: 2s come first and in hand
    // order (2h before 2s), while runs come out by number and suit even when the hand holds 4c
    // before 4s. Four unknown cards do not count as a four.
    for (const auto& row : rows) {
        EXPECT_EQ(names(TLMNLogic::GetListThoiCard(cards(row.first))), row.second) << row.first;
    }
}

TEST(TLMNLogicTest, ArrangesInGroupsAndByNumber) {
    // The middle value is the mode: 0 builds groups and puts loose cards behind them, 1 orders by
    // number and suit, and the 7 in the last row matches neither and leaves the hand as it was.
    const suggestionflow::ArrangeRow rows[] = {
        // The 4s left after the four 3s go are not a four; the lowest run wins.
        {"3s 3c 3d 3h 4s 4c 4d 4h 5s 6s", 0, "3s 3c 3d 3h 4c 4d 4h 4s 5s 6s"},
        {"3s 4s 5s 5c 6s 6c 7s 7c", 0, "5s 5c 6s 6c 7s 7c 3s 4s"},
        {"Ks 3d Kc", 0, "Ks Kc 3d"},
        {"2s 5s 3s 4s", 0, "3s 4s 5s 2s"},
        {"9h 3s 5s Kd 4s 9c 9d", 0, "3s 4s 5s 9c 9d 9h Kd"},
        {"9c 4h 5h 3h 9d", 0, "3h 4h 5h 9c 9d"},
        {"Kd 3h 9s 2c 3s", 1, "3s 3h 9s Kd 2c"},
        {"Kd 3h 9s", 7, "Kd 3h 9s"},
    };
    suggestionflow::expectArrangements<TLMNLogic>(rows);
}

TEST(TLMNLogicTest, SuccessiveArrangementsAlternate) {
    // The mode is static and outlives a test, so the alternation below needs a known start. The
    // first and third calls must agree, while the second gives the plain number order.
    TLMNLogic::CurrentArrangeMode = 0;
    TLMNLogic::CardSet hand = cards("3s 4s 5s 5c 6s 6c 7s 7c");
    TLMNLogic::scanGroupCardAuto(hand);
    EXPECT_EQ(names(hand), "5s 5c 6s 6c 7s 7c 3s 4s");
    TLMNLogic::scanGroupCardAuto(hand);
    EXPECT_EQ(names(hand), "3s 4s 5s 5c 6s 6c 7s 7c");
    TLMNLogic::scanGroupCardAuto(hand);
    EXPECT_EQ(names(hand), "5s 5c 6s 6c 7s 7c 3s 4s");
    TLMNLogic::scanGroupCardNormal(hand);
    EXPECT_EQ(TLMNLogic::CurrentArrangeMode, 1);
    // The call above left the mode at 1; without this reset a later test in the same process would
    // inherit it.
    TLMNLogic::CurrentArrangeMode = 0;
}

TEST(TLMNLogicTest, HandHelpers) {
    const TLMNLogic::CardSet hand = cards("9s Kd 9h 4c 4d 9c 2s 2h Ks 3s");
    EXPECT_EQ(names(TLMNLogic::GetCardNumber(hand, 9)), "9s 9h 9c");
    EXPECT_EQ(TLMNLogic::GetCountCard(hand, 9), 3);
    EXPECT_EQ(TLMNLogic::GetCountCard({}, 9), -1);
    // Lists each paired number once, highest first, with zero after the last one: the hand has K,
    // 9 (three cards, still one entry) and 4. Its pair of 2s is left out, which is also why a hand
    // paired only in 2s gives an empty list.
    const std::vector<int> pairs = TLMNLogic::ArrayPair(hand);
    ASSERT_EQ(pairs.size(), 16u);
    EXPECT_EQ(std::vector<int>(pairs.begin(), pairs.begin() + 4), (std::vector<int>{13, 9, 4, 0}));
    EXPECT_TRUE(TLMNLogic::ArrayPair(cards("3s 4s 2s 2h")).empty());
    EXPECT_TRUE(TLMNLogic::CardInFour(cards("9s 9c 9d 9h 3s"), 9));
    EXPECT_FALSE(TLMNLogic::CardInFour(hand, 9));
    EXPECT_TRUE(TLMNLogic::Has3Spade(hand));
    EXPECT_TRUE(TLMNLogic::Has2(hand));
    EXPECT_TRUE(TLMNLogic::HasTuQuy(cards("3s 9s 9c 9d 9h")));
    // The six pairs need not be consecutive: 3, 5, 6, 8, 9 and J qualify. A leading 2h must not
    // upset the count, and breaking the last pair into Js Qc leaves five.
    EXPECT_TRUE(TLMNLogic::HasSixPair(cards("3s 3c 5s 5c 6s 6c 8s 8c 9s 9c Js Jc")));
    EXPECT_TRUE(TLMNLogic::HasSixPair(cards("2h 3s 3c 5s 5c 6s 6c 8s 8c 9s 9c Js Jc")));
    EXPECT_FALSE(TLMNLogic::HasSixPair(cards("3s 3c 5s 5c 6s 6c 8s 8c 9s 9c Js Qc")));
    EXPECT_EQ(TLMNLogic::GetMaxID({}), -1);
    EXPECT_EQ(TLMNLogic::GetMinNumber({}), -1);
}

TEST(TLMNLogicTest, KindHoldsForAnyInputOrder) {
    std::mt19937 rng(20240501);
    for (int round = 0; round < 300; ++round) {
        const TLMNLogic::CardSet hand = cardnames::deal(rng, 1, 13)[0];
        for (const TLMNLogic::CardSet& play : cardplays::tienLenPlays(hand)) {
            TLMNLogic::CardSet a = play;
            TLMNLogic::CardSet b = play;
            std::shuffle(b.begin(), b.end(), rng);
            ASSERT_EQ(TLMNLogic::GetGroupKind(a), TLMNLogic::GetGroupKind(b)) << names(play);
            ASSERT_EQ(sorted(b), sorted(play));
            // Compares numbers only, since cards of equal number may end in either suit order
            // depending on how they were shuffled.
            ASSERT_TRUE(std::is_sorted(b.begin(), b.end(), [](int x, int y) {
                return cardrules::cardNumber(x) < cardrules::cardNumber(y);
            }));
            // Only the number is compared: the tie-breaking suit of a pair run depends on which
            // card of the top pair the sort leaves first, so it may differ between a and b.
            ASSERT_EQ(TLMNLogic::GetNumber(a), TLMNLogic::GetNumber(b));
        }
    }
}

TEST(TLMNLogicTest, ValidSetsAreExactlyThePlaysOfEachShape) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        const TLMNLogic::CardSet hand = cardnames::deal(rng, 1, 13)[0];
        std::vector<TLMNLogic::CardSet> valid;
        // Taken by value because GetGroupKind reorders it. Thirteen cards have 8192 subsets, which
        // is why this test runs far fewer rounds than the others.
        for (TLMNLogic::CardSet sub : cardnames::subsets(hand)) {
            if (TLMNLogic::GetGroupKind(sub) != TLMNLogic::INVALID) valid.push_back(sorted(sub));
        }
        std::vector<TLMNLogic::CardSet> built;
        for (const TLMNLogic::CardSet& play : cardplays::tienLenPlays(hand)) built.push_back(sorted(play));
        std::sort(valid.begin(), valid.end());
        std::sort(built.begin(), built.end());
        // Both lists are sorted inside and out, so equality fails on an invalid set that was
        // accepted, a play that was missed and a play listed twice.
        ASSERT_EQ(valid, built) << names(hand);
    }
}

TEST(TLMNLogicTest, ArrangementKeepsTheCards) {
    std::mt19937 rng(99);
    for (int round = 0; round < 500; ++round) {
        const TLMNLogic::CardSet hand = cardnames::deal(rng, 1, 13)[0];
        TLMNLogic::CardSet grouped = hand;
        TLMNLogic::scanGroupCard(grouped, 0);
        ASSERT_EQ(sorted(grouped), sorted(hand)) << names(hand);
        TLMNLogic::CardSet byNumber = hand;
        TLMNLogic::scanGroupCard(byNumber, 1);
        // Mode 1 has one right answer and is compared exactly; grouping may order cards in many
        // ways, so above only the loss or duplication of a card is checked.
        ASSERT_EQ(byNumber, sorted(hand)) << names(hand);
    }
}

}  // namespace

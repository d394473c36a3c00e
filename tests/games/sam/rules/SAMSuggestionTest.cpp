#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "games/rules/SuggestionFlow.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"
#include "games/tlmn/rules/CardNames.h"
#include "games/tlmn/rules/Plays.h"

using cardnames::cards;
using cardnames::names;
using cardnames::sorted;
using suggestionflow::SuggestRow;
using CardSet = SAMLogic::CardSet;

namespace {

bool accepted(int result) {
    return result == SAMRule::ALLOWED || result == SAMRule::CUT_TWO;
}

TEST(SAMSuggestionTest, CompletesTheTouchedCardsIntoAPlay) {
    const SuggestRow rows[] = {
        // Empty table, two cards: a run from the lower to the higher, grown both ways.
        {"5s 6d 7c 7h 8s Kd", "", "5s 6d", "5s 6d 7c 8s"},
        {"5s 6d 7c 7h 8s 8h Kd", "", "5s 6d", "5s 6d 7c 8h"},
        {"4c 5s 6d 7c Kd", "", "5s 6d", "4c 5s 6d 7c"},
        {"5s 6d 7c 8s", "", "6d 5s", "6d 5s"},
        {"5s 6c 7h 8d Kd", "", "5s 8d", "5s 6c 7h 8d"},
        {"5s 6c 8d Kd", "", "5s 8d", "5s 8d"},
        {"Qs Ks As 2s", "", "Ks As", "Qs Ks As"},
        {"Ks As 2s", "", "As 2s", "As 2s"},
        // Empty table, three of a number: the four; two of a number: nothing.
        {"9s 9c 9d 9h 3s", "", "9s 9c 9d", "9s 9c 9d 9h"},
        {"9s 9c 9d 3s", "", "9s 9c 9d", "9s 9c 9d"},
        {"9s 9c 9d 9h 3s", "", "9s 9c", "9s 9c"},
        // Against a single: only a 2 is cut, by a four of the first touched card.
        {"9s 9c 9d 9h 3s 5c", "2h", "9s 9d", "9s 9d 9c 9h"},
        {"9s 9c 9d 9h 3s 5c", "7h", "9s 9d", "9s 9d"},
        {"9s 9c 9d 3s 5c", "2h", "9s 9d", "9s 9d"},
        // Pair runs are no play, so against a 2 the four still comes.
        {"8s 8c 9s 9c 9d 9h 10s 10c", "2h", "9s 9d", "9s 9d 9c 9h"},
        // Against a run: the touched card starts a run of the same length that beats it.
        {"7s 8c 9d Kd", "4s 5s 6h", "7s", "7s 8c 9d"},
        {"5c 6c 7c 8h", "4s 5s 6h", "6c", "5c 6c 7c"},
        {"7c 8h 9d Kd", "6s 7s 8s", "7c", "7c 8h 9d"},
        // A run that cannot reach above the last play's top, or only ties it, is not offered.
        {"5c 6c 7c 8h", "6s 7s 8s", "5c", "5c"},
        {"6c 7c 8h", "6s 7s 8s", "7c", "7c"},
        {"5c 6c 7d", "5s 6s 7h", "5c", "5c"},
        // A run that wraps tops at its highest card below the ace, and any plain run beats it.
        {"3c 4c 5d", "As 2s 3s", "3c", "3c 4c 5d"},
        {"4c 5s 6d Kd", "As 2s 3s", "4c", "4c 5s 6d"},
        {"4c 5s 6d Kd", "2s 3s 4h", "5s", "4c 5s 6d"},
        {"3c 4c 5d Kd", "2s 3s 4h", "3c", "3c 4c 5d"},
        // Against a pair, triple or four: a strictly higher number of the same count.
        {"10s 10h 4c", "9s 9d", "10s", "10s 10h"},
        {"9c 9h 4c", "9s 9d", "9h", "9h"},
        {"8s 8c 8h 3d", "6s 6c 6d", "8c", "8c 8s 8h"},
        {"7s 7c 7d 7h 3c", "5s 5c 5d 5h", "7d", "7d 7s 7c 7h"},
        {"4s 4c 4d 4h 3c", "5s 5c 5d 5h", "4d", "4d"},
        // Two 2s are cut only by a four; a pair of 2s never beats them.
        {"2c 2h 5s", "2s 2d", "2c", "2c"},
        {"6s 6c 6d 6h 3c", "2s 2d", "6d", "6d 6s 6c 6h"},
    };
    suggestionflow::expectSuggestions<SAMLogic>(rows);
}

TEST(SAMSuggestionTest, EmptyTableHelpersAnswerOnlyTheEmptyTable) {
    const CardSet hand = cards("5s 6c 7h 8d 9s 9c 9d 9h");
    EXPECT_EQ(names(SAMLogic::AutoSequence({}, cards("6c 5s"), cards("7h 5s 6c"))), "");
    EXPECT_EQ(names(SAMLogic::AutoSequence({}, cards("8d 6c"), hand)), "");
    EXPECT_EQ(names(SAMLogic::HasSequence({}, cards("6c 8d"), hand)), "5s 6c 7h 8d 9h");
    EXPECT_EQ(names(SAMLogic::HasSequence(cards("3s 4s 5s"), cards("6c 8d"), hand)), "");
    EXPECT_EQ(names(SAMLogic::CheckGroup(cards("3s 4s 5s"), cards("6c 8d"), hand)), "");
    EXPECT_EQ(names(SAMLogic::HasFourType2({}, cards("9s 9c 9d"), hand)), "9s 9c 9d 9h");
    EXPECT_EQ(names(SAMLogic::HasFourType2(cards("2s"), cards("9s 9c 9d"), hand)), "9s 9c 9d 9h");
    EXPECT_EQ(names(SAMLogic::HasFourType2(cards("3s"), cards("9s 9c 9d"), hand)), "");
    EXPECT_EQ(names(SAMLogic::HasTrioType2(cards("7s 7c 7d"), cards("9c"), hand)), "9c 9s 9d");
    EXPECT_EQ(names(SAMLogic::HasPairType2(cards("9s 9d"), cards("9c"), hand)), "");
    EXPECT_EQ(names(SAMLogic::HasPairType2(cards("8s 8c"), cards("9h"), hand)), "9h 9s");
}

TEST(SAMArrangementTest, GroupedAndPlainOrders) {
    const suggestionflow::ArrangeRow rows[] = {
        // The four 4s that follow a removed four are not taken as a four; the run of the lowest id sum
        // is taken first.
        {"3s 3c 3d 3h 4s 4c 4d 4h 5s 6s", 0, "3s 3c 3d 3h 4c 4d 4h 4s 5s 6s"},
        {"3s 4s 5s 6s 9c 9h Jd Ks Kh 2s", 0, "3s 4s 5s 6s 9c 9h Ks Kh Jd 2s"},
        {"3s 4s 5s 6s 9c 9h Jd Ks Kh 2s", 1, "3s 4s 5s 6s 9c 9h Jd Ks Kh 2s"},
        {"2s Kh 9h 3s Jd 6s 9c Ks 4s 5s", 1, "3s 4s 5s 6s 9c 9h Jd Ks Kh 2s"},
        // Fours lead, lower first; pair runs are grouped though they are no play; a leftover pair of
        // two cards stays two singles.
        {"9h Ks 9s Kc 9d Kd 9c Kh 5s 5c", 0, "9s 9c 9d 9h Ks Kc Kd Kh 5s 5c"},
        {"Jd 5s 5h 6c 6d 7s 7h 2c 9d", 0, "5s 5h 6c 6d 7s 7h 9d Jd 2c"},
        {"8s 9c 10d Jh 3s 3c", 0, "8s 9c 10d Jh 3s 3c"},
        {"3s 5s 7s 9s", 0, "3s 5s 7s 9s"},
        {"Ks 4c", 0, "4c Ks"},
        {"", 0, ""},
        // Any other mode leaves the hand alone.
        {"Ks 4c 3s", 2, "Ks 4c 3s"},
    };
    suggestionflow::expectArrangements<SAMLogic>(rows);
}

TEST(SAMArrangementTest, TheModeAlternatesAcrossCallers) {
    SAMLogic::CurrentArrangeMode = 0;
    CardSet hand = cards("3s 4s 5s 6s 9c 9h Jd Ks Kh 2s");
    SAMLogic::scanGroupCardAuto(hand);
    EXPECT_EQ(names(hand), "3s 4s 5s 6s 9c 9h Ks Kh Jd 2s");
    EXPECT_EQ(SAMLogic::CurrentArrangeMode, 1);
    SAMLogic::scanGroupCardAuto(hand);
    EXPECT_EQ(names(hand), "3s 4s 5s 6s 9c 9h Jd Ks Kh 2s");
    EXPECT_EQ(SAMLogic::CurrentArrangeMode, 0);
    SAMLogic::CurrentArrangeMode = 1;
    SAMLogic::scanGroupCardNormal(hand);
    EXPECT_EQ(names(hand), "3s 4s 5s 6s 9c 9h Ks Kh Jd 2s");
    EXPECT_EQ(SAMLogic::CurrentArrangeMode, 1);
    SAMLogic::CurrentArrangeMode = 0;
}

TEST(SAMArrangementTest, GroupOrdersAndPairHelpers) {
    // Fours first by id sum, then larger groups, then lower id sums, then lower suit sums.
    EXPECT_EQ(SAMLogic::compareCards(cards("9s 9c 9d 9h"), cards("3s 4s 5s 6s 7s")), -1);
    EXPECT_EQ(SAMLogic::compareCards(cards("3s 4s 5s 6s 7s"), cards("9s 9c 9d 9h")), 1);
    EXPECT_EQ(SAMLogic::compareCards(cards("9s 9c 9d 9h"), cards("3s 3c 3d 3h")), 1);
    EXPECT_EQ(SAMLogic::compareCards(cards("3s 4s 5s"), cards("Ks Kc")), -1);
    EXPECT_EQ(SAMLogic::compareCards(cards("Ks Kc"), cards("3s 4s 5s")), 1);
    EXPECT_EQ(SAMLogic::compareCards(cards("3s"), {}), 1);
    EXPECT_EQ(SAMLogic::compareGroupCardsByNumber(cards("As 2s 3s"), cards("4s 5s 6s")), -1);
    EXPECT_EQ(SAMLogic::compareGroupCardsByNumber(cards("5h"), cards("5s")), 1);

    const CardSet hand = cards("3s 3c 4s 4c 5d 5h 7s 7c 9d 2s 2h");
    const std::vector<int> pairs = SAMLogic::ArrayPair(hand);
    ASSERT_EQ(pairs.size(), 16u);
    EXPECT_EQ(std::vector<int>(pairs.begin(), pairs.begin() + 5), (std::vector<int>{7, 5, 4, 3, 0}));
    EXPECT_TRUE(SAMLogic::ArrayPair(cards("3s 4s 2s 2h")).empty());
    EXPECT_TRUE(SAMLogic::CardIn3Pair(hand, 4));
    EXPECT_TRUE(SAMLogic::CardIn3Pair(hand, 5));
    EXPECT_FALSE(SAMLogic::CardIn3Pair(hand, 7));
    EXPECT_FALSE(SAMLogic::CardIn4Pair(hand, 4));
    EXPECT_TRUE(SAMLogic::CardIn4Pair(cards("3s 3c 4s 4c 5d 5h 6s 6c"), 6));
    EXPECT_FALSE(SAMLogic::CardIn5Pair(cards("3s 3c 4s 4c 5d 5h 6s 6c"), 6));
    EXPECT_TRUE(SAMLogic::CardInFour(cards("9s 9c 9d 9h"), 9));
    EXPECT_EQ(names(SAMLogic::GetCardNumber(cards("9h 3s 9s"), 9)), "9h 9s");
}

int kindOf(CardSet set) {
    return SAMLogic::GetGroupKind(set);
}

TEST(SAMSuggestionTest, ASuggestionAlwaysPassesThePlayCheck) {
    std::mt19937 rng(777);
    std::map<int, int> madeAgainstKind;
    suggestionflow::forEachSuggestion<SAMLogic>(
        rng, 10, cardplays::samPlays, true, [&](const CardSet& last, const CardSet& after) {
            const int result = SAMRule::CheckValidCard(last, after);
            ASSERT_TRUE(accepted(result)) << names(after) << " on " << names(last) << " gave " << result;
            ++madeAgainstKind[last.empty() ? 0 : kindOf(last)];
        });
    for (int kind : {0, int(SAMLogic::SEQUENCE), int(SAMLogic::SAME_NUMBER)}) {
        EXPECT_GT(madeAgainstKind[kind], 0) << "no suggestion against kind " << kind;
    }
}

TEST(SAMArrangementTest, AnArrangementKeepsTheCardsAndBringsFoursForward) {
    std::mt19937 rng(778);
    for (int round = 0; round < 500; ++round) {
        const CardSet hand = cardnames::deal(rng, 1, 10)[0];
        for (int mode : {0, 1}) {
            CardSet arranged = hand;
            SAMLogic::scanGroupCard(arranged, mode);
            ASSERT_EQ(sorted(arranged), sorted(hand)) << names(hand);
            if (mode == 1) {
                ASSERT_EQ(arranged, sorted(hand)) << names(hand);
            } else if (SAMLogic::HasTuQuy(hand) && kindOf(CardSet(hand)) == SAMLogic::INVALID) {
                // Some four leads the grouped order.
                ASSERT_TRUE(SAMLogic::IsTuQuy(CardSet(arranged.begin(), arranged.begin() + 4)))
                    << names(hand);
            }
        }
    }
}

TEST(SAMSuggestionTest, OddInputGivesNoSuggestionAndNoFault) {
    suggestionflow::forEachOddInput(
        11, [](int round, const CardSet& last, const CardSet& selected, const CardSet& hand) {
            for (const CardSet& result :
                 {SAMLogic::OnTurnPlay(last, selected, hand), SAMLogic::CheckGroup({}, selected, hand),
                  SAMLogic::HasTrioType2(last, selected, hand)}) {
                for (int id : result) {
                    ASSERT_TRUE(SAMLogic::checkIn(id, hand) || SAMLogic::checkIn(id, selected));
                }
            }
            CardSet arranged = hand;
            SAMLogic::scanGroupCard(arranged, round % 2);
            ASSERT_EQ(sorted(arranged), sorted(hand));
        });
}

}  // namespace

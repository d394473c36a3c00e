#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "CardNames.h"
#include "Plays.h"
#include "games/rules/SuggestionFlow.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "games/tlmn/rules/TLMNRule.h"

using cardnames::cards;
using cardnames::names;
using cardnames::sorted;
using suggestionflow::SuggestRow;
using suggestionflow::touch;
using CardSet = TLMNLogic::CardSet;

namespace {

CardSet selectionAfter(const CardSet& last, const CardSet& selected, const CardSet& hand) {
    return suggestionflow::selectionAfter<TLMNLogic>(last, selected, hand);
}

TEST(TLMNSuggestionTest, CompletesTheTouchedCardsIntoAPlay) {
    const SuggestRow rows[] = {
        // One card against a single: nothing.
        {"9d Ks 3c", "5s", "9d", "9d"},
        {"9s 9c 9d 9h", "2h", "9s", "9s"},
        // A run of the last play's length, one number higher.
        {"3s 6h 7c 8d 8h 2s", "5s 6s 7s", "6h", "6h 7c 8d"},
        {"6c 7d 8h 8s 3c", "5s 6s 7s", "8h", "6c 7d 8h"},
        // Cards put below the touched one end on their lowest suits.
        {"6c 6h 7c 7h 8d", "5s 6s 7s", "8d", "6c 7c 8d"},
        // The top card climbs the suits until it beats the last play's top.
        {"5d 6c 7c 7h", "5s 6s 7d", "5d", "5d 6c 7h"},
        {"5d 6c 7c 7d", "5s 6s 7h", "5d", "5d"},
        {"10s 10h 4c", "9s 9d", "10s", "10s 10h"},
        {"8s 8c 8h 3d", "6s 6c 6d", "8c", "8s 8c 8h"},
        {"7s 7c 7d 7h 3c", "5s 5c 5d 5h", "7d", "7s 7c 7d 7h"},
        // Against a four: a higher four, or from a lower card a four-pair run.
        {"Ks 4s 4c 5s 5c 6s 6c 7s 7c", "9s 9c 9d 9h", "5c", "4s 4c 5s 5c 6s 6c 7s 7c"},
        {"Ks 4s 4c 5s 5c 6s 6c 7s 7c", "9s 9c 9d 9h", "Ks", "Ks"},
        {"2c 2h 5s", "2s 2d", "2c", "2c 2h"},
        {"4s 4c 5s 5c 6s 6c 7s 7c Kd", "2s 2h", "5c", "4s 4c 5s 5c 6s 6c 7s 7c"},
        // Against a single 2 with two cards touched: the pair run, or the four, of the first one.
        {"5s 5c 6s 6c 7d 7h 9c Kd", "2h", "5s 6c", "5s 5c 6s 6c 7d 7h"},
        {"9s 9c 9d 9h 3s 5c", "2h", "9s 9d", "9s 9c 9d 9h"},
        {"9s 9c 9d 9h 3s 5c", "9c", "9s 9d", "9s 9d"},
        // Pair runs and fours on pair runs.
        {"6s 6c 7s 7c 8d 8h Kd", "3s 3c 4s 4c 5s 5c", "7c", "6s 6c 7s 7c 8d 8h"},
        {"9s 9c 9d 9h 3d", "3s 3c 4s 4c 5s 5c", "9d", "9s 9c 9d 9h"},
        {"7s 7c 8s 8c 9s 9c 10s 10c Kd", "3s 3c 4s 4c 5s 5c 6s 6c", "8s", "7s 7c 8s 8c 9s 9c 10s 10c"},
        {"8s 8c 9s 9c 10s 10c Js Jc Qs Qc", "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", "9c",
         "8s 8c 9s 9c 10s 10c Js Jc Qs Qc"},
        // Empty table: runs through two touched cards, lower one first.
        {"3s 4s 4h 5c 6d 7s 7h 8d 2s", "", "5c 6d", "3s 4h 5c 6d 7s 8d"},
        {"3s 4s 4h 5c 6d 7s 7h 8d 2s", "", "6d 5c", "6d 5c"},
        {"4h 5c 6s 6h 7c 7d 8d 9s 10c 10h Ks", "", "5c 8d", "4h 5c 6s 7c 8d 9s 10h"},
        {"4h 5c 6s 8d 9s", "", "5c 8d", "5c 8d"},
        {"9s 9h 10c Jd", "", "9s 9h", "9s 9h"},
        // Empty table: fours and pair runs from three touched cards.
        {"9s 9c 9d 9h 3c", "", "9s 9c 9d", "9s 9c 9d 9h"},
        {"5s 5h 6c 6d 7s 7h 8s 8c 8d 8h 3c 10d Kc", "", "5s 5h 6c", "5s 5h 6c 6d 7s 7h"},
        {"5s 5c 5d 5h 6s 6c 7d 7h 8s 8c Kd", "", "6s 6c 7d", "6s 6c 7d 7h 8s 8c"},
        {"5s 5c 6s 6c 7s 7c 8s 8c Kd", "", "5s 5c 6s", "5s 5c 6s 6c 7s 7c 8s 8c"},
        {"5s 5c 6s 6c 7s 7c Kd", "", "5s 5c 6s", "5s 5c 6s 6c 7s 7c"},
        // A pair of the last play's number whose best suit is too low is not offered.
        {"9c 9d 4s", "9s 9h", "9c", "9c"},
    };
    suggestionflow::expectSuggestions<TLMNLogic>(rows);
}

TEST(TLMNSuggestionTest, EmptyTableHelpersAnswerOnlyTheEmptyTable) {
    const CardSet hand = cards("9s 9c 9d 9h 5s 5c 6s 6c 7s 7c 3d");
    EXPECT_TRUE(TLMNLogic::CheckGroup(cards("3s"), cards("9s 9c 9d"), hand).empty());
    EXPECT_TRUE(TLMNLogic::HasFourType2(cards("2h"), cards("9s 9c 9d"), hand).empty());
    EXPECT_TRUE(TLMNLogic::Has3DoiThongType2(cards("3s"), cards("5s 5c 6s"), hand).empty());
    EXPECT_TRUE(TLMNLogic::HasSequence(cards("3s"), cards("5s 6s"), hand).empty());
    EXPECT_EQ(names(TLMNLogic::HasFourType2({}, cards("9s 9c"), hand)), "9s 9c 9d 9h");
    EXPECT_TRUE(TLMNLogic::CheckGroup({}, cards("9s"), hand).empty());
}

int kindOf(CardSet set) {
    return TLMNLogic::GetGroupKind(set);
}

TEST(TLMNSuggestionTest, ASuggestionAlwaysBeatsTheLastPlay) {
    std::mt19937 rng(555);
    std::map<int, int> madeAgainstKind;
    suggestionflow::forEachSuggestion<TLMNLogic>(
        rng, 13, cardplays::tienLenPlays, false, [&](const CardSet& last, const CardSet& after) {
            const int result = TLMNRule::CheckValidCard(last, after);
            ASSERT_TRUE(result == TLMNRule::ALLOWED || result == TLMNRule::CUT_TWO)
                << names(after) << " on " << names(last) << " gave " << result;
            ASSERT_NE(cardplays::tienLenBeats(last, after), 0) << names(after) << " on " << names(last);
            ++madeAgainstKind[kindOf(last)];
        });
    for (int kind :
         {TLMNLogic::SEQUENCE, TLMNLogic::SAME_NUMBER, TLMNLogic::SINGLE, TLMNLogic::THREE_PAIRS}) {
        EXPECT_GT(madeAgainstKind[kind], 0) << "no suggestion against kind " << kind;
    }
}

TEST(TLMNSuggestionTest, AnEmptyTableSuggestionIsAPlayHoldingTheSelection) {
    std::mt19937 rng(556);
    int made = 0;
    for (int round = 0; round < 3000; ++round) {
        const CardSet hand = cardnames::deal(rng, 1, 13)[0];
        CardSet selected = touch(rng, hand, 2 + round % 2);
        // Help the pair-run branch: make two of three touched cards share a number where the hand allows.
        if (selected.size() == 3 && round % 4 == 1) {
            for (int id : hand) {
                if (id != selected[0] && cardrules::cardNumber(id) == cardrules::cardNumber(selected[0])) {
                    if (!TLMNLogic::checkIn(id, selected)) selected[1] = id;
                    break;
                }
            }
        }
        const CardSet after = selectionAfter({}, selected, hand);
        if (after.size() == selected.size()) continue;
        ASSERT_NE(kindOf(after), TLMNLogic::INVALID) << names(after) << " from " << names(selected);
        ASSERT_EQ(TLMNRule::CheckValidCard({}, after), TLMNRule::ALLOWED);
        ++made;
    }
    EXPECT_GT(made, 50);
}

TEST(TLMNSuggestionTest, OddInputGivesNoSuggestionAndNoFault) {
    suggestionflow::forEachOddInput(
        14, [](int round, const CardSet& last, const CardSet& selected, const CardSet& hand) {
            // Whatever comes back names only cards that were handed in.
            for (const CardSet& result :
                 {TLMNLogic::OnTurnPlay(last, selected, hand), TLMNLogic::CheckGroup({}, selected, hand),
                  TLMNLogic::Auto5Pair({}, selected, hand)}) {
                for (int id : result) {
                    ASSERT_TRUE(TLMNLogic::checkIn(id, hand) || TLMNLogic::checkIn(id, selected));
                }
            }
            const int result = TLMNRule::CheckValidCard(last, selected);
            ASSERT_TRUE(result >= 1 && result <= 6 && result != 4);
            for (int id : TLMNLogic::GetListThoiCard(hand)) ASSERT_TRUE(TLMNLogic::checkIn(id, hand));
            CardSet arranged = hand;
            TLMNLogic::scanGroupCard(arranged, round % 2);
            ASSERT_EQ(sorted(arranged), sorted(hand));
        });
}

}  // namespace

/*
 * Checks whether a selection may be played on the last play, and which refusal is reported when it
 * may not. A table fixes the result code of chosen pairs of sets, then a random test compares
 * acceptance with a separate judgement over many deals. Half of those deals are built so that both
 * hands hold long pair runs, which ordinary dealing seldom gives. An empty last play stands for an
 * empty table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "CardNames.h"
#include "Plays.h"
#include "games/tlmn/rules/TLMNRule.h"

using cardnames::cards;
using cardnames::names;

namespace {

// Result 5 accepts and 6 accepts a four that cuts one or two 2s; a pair run cutting a 2 still
// gives 5. Of the refusals, 1 means equal number but too low a suit, 2 a lower number, and 3
// mostly a shape that does not answer the last play.
struct CheckRow {
    const char* last;
    const char* selected;
    int result;
};

// The five-pair run takes three 9s but not three 2s. The four-pair run takes fours, shorter pair
// runs and one or two 2s, but not a single 9.
const char* const kFivePairs = "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c";
const char* const kFourPairs = "4s 4c 5s 5c 6s 6c 7s 7c";

TEST(TLMNRuleTest, ChecksASelectionAgainstTheLastPlay) {
    const CheckRow rows[] = {
        {"9s", "", 3},
        {"", "5s 6s 8s", 3},
        {"", "2h", 5},
        {"", kFivePairs, 5},
        {"9s", "9h", 5},
        {"9h", "9s", 1},
        {"9s", "8h", 2},
        {"9s", "9c 9h", 3},
        {"2s 2c", "2d 2h", 5},
        {"9s 9h", "9c 9d", 1},
        {"9s 9h", "10c 10d", 5},
        // Sequences that tie on their lowest number compare their top cards.
        {"4h 5h 6s", "4s 5s 6h", 5},
        {"4s 5s 6h", "4h 5h 6s", 3},
        {"4s 5s 6h", "5c 6c 7c", 5},
        {"4s 5s 6h", "3c 4c 5c", 2},
        {"4s 5s 6h", "4c 5c 6c 7c", 3},
        // Cuts of a 2 and of a pair of 2s.
        {"2h", "7s 7c 7d 7h", 6},
        {"2s 2h", "7s 7c 7d 7h", 6},
        {"9s", "7s 7c 7d 7h", 3},
        {"2h", "3s 3c 4s 4c 5s 5c", 5},
        {"2s 2h", "3s 3c 4s 4c 5s 5c", 3},
        {"3s 3c 4s 4c 5s 5c", "7s 7c 7d 7h", 5},
        {"7s 7c 7d 7h", "3s 3c 4s 4c 5s 5c", 3},
        {"5s 5c 5d 5h", "7s 7c 7d 7h", 5},
        {"7s 7c 7d 7h", "5s 5c 5d 5h", 2},
        // Pair runs.
        {"3d 3h 4d 4h 5d 5h", "6s 6c 7s 7c 8s 8c", 5},
        {"6s 6c 7s 7c 8s 8c", "3d 3h 4d 4h 5d 5h", 2},
        {"3s 4s 5s 6s 7s 8s", "3d 3h 4d 4h 5d 5h", 2},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "7s 7c 7d 7h 8s 8c 9s 9c", 3},
        {"2h", kFourPairs, 5},
        {"2s 2h", kFourPairs, 5},
        {"9s", kFourPairs, 3},
        {"3d 3h 4d 4h 5d 5h", kFourPairs, 5},
        {"9s 9c 9d 9h", kFourPairs, 5},
        {"9s 9c 9d", kFourPairs, 3},
        {"3d 3h 4d 4h 5d 5h 6d 6h", kFourPairs, 5},
        {"8d 8h 9d 9h 10d 10h Jd Jh", kFourPairs, 2},
        // Equal top pair: the check compares the suit of the top pair card the number sort puts first.
        {"4d 4h 5d 5h 6d 6h 7d 7h", kFourPairs, 3},
        {"2s 2c 2h", kFivePairs, 3},
        {"9s 9c 9h", kFivePairs, 5},
        {"Jd", kFivePairs, 5},
        {"8d 8h 9d 9h 10d 10h Jd Jh Qd Qh", kFivePairs, 5},
        // Groups and sequences of the same size never beat each other.
        {"5s 5c 5d", "6s 7s 8s", 2},
        {"6s 7s 8s", "9s 9c 9d", 2},
        {"6h 7d 8h", "6s 6c 6d", 1},
        {"6s 6c 6h", "6d 7d 8d", 3},
        {"3s 4s 5s 6s", "9s 9c 9d 9h", 2},
    };
    for (const CheckRow& row : rows) {
        EXPECT_EQ(TLMNRule::CheckValidCard(cards(row.last), cards(row.selected)), row.result)
            << row.selected << " on " << row.last;
    }
}

// Both runs are written out of order on purpose: classifying a set sorts it, so the check has to
// work on copies or the caller's cards would move.
TEST(TLMNRuleTest, LeavesTheCallersSetsAsTheyAre) {
    const TLMNLogic::CardSet last = cards("7h 5s 6c");
    const TLMNLogic::CardSet selected = cards("9d 8d 7d");
    TLMNRule::CheckValidCard(last, selected);
    EXPECT_EQ(names(last), "7h 5s 6c");
    EXPECT_EQ(names(selected), "9d 8d 7d");
}

TEST(TLMNRuleTest, MessageKeysOfTheRefusals) {
    EXPECT_STREQ(TLMNRule::messageKey(1), "c_m3003");
    EXPECT_STREQ(TLMNRule::messageKey(2), "c_m3004");
    EXPECT_STREQ(TLMNRule::messageKey(3), "c_m3002");
    EXPECT_STREQ(TLMNRule::messageKey(5), "");
    EXPECT_STREQ(TLMNRule::messageKey(6), "");
    // No result code leads to this key: an empty selection gets code 3 from the check, so the key
    // has to be used before checking.
    EXPECT_STREQ(TLMNRule::kNothingSelectedKey, "c_m3008");
}

// Two hands that share the numbers of a five-pair stretch, two suits each, so pair runs meet and tie.
std::vector<TLMNLogic::CardSet> richDeal(std::mt19937& rng) {
    // Ten is the highest start because the stretch then ends at 14, the ace; one more would bring
    // in the 2, which cannot be part of a pair run.
    const int low = std::uniform_int_distribution<int>(3, 10)(rng);
    std::vector<TLMNLogic::CardSet> hands(2);
    std::vector<int> rest;
    for (int id = 0; id < 52; ++id) {
        const int number = cardrules::cardNumber(id);
        if (number < low || number > low + 4) rest.push_back(id);
    }
    for (int number = low; number <= low + 4; ++number) {
        std::vector<int> suits{0, 1, 2, 3};
        std::shuffle(suits.begin(), suits.end(), rng);
        // Ids run four to a number from 3 upwards, so number 7 starts at 16 and its suits are 16
        // to 19. Splitting the shuffled suits two and two gives both hands a pair without sharing
        // a card.
        const int base = (number - 3) * 4;
        hands[0].insert(hands[0].end(), {base + suits[0], base + suits[1]});
        hands[1].insert(hands[1].end(), {base + suits[2], base + suits[3]});
    }
    std::shuffle(rest.begin(), rest.end(), rng);
    // Ten paired cards plus three make 13; the second hand takes the next three of the rest, so no
    // card is dealt twice.
    hands[0].insert(hands[0].end(), rest.begin(), rest.begin() + 3);
    hands[1].insert(hands[1].end(), rest.begin() + 3, rest.begin() + 6);
    return hands;
}

TEST(TLMNRuleTest, AcceptsExactlyThePlaysThatBeatTheLastPlay) {
    std::mt19937 rng(1234);
    long checked = 0;
    long accepted = 0;
    for (int round = 0; round < 40; ++round) {
        const std::vector<TLMNLogic::CardSet> hands = round % 2 ? richDeal(rng) : cardnames::deal(rng, 2, 13);
        std::vector<TLMNLogic::CardSet> lasts = cardplays::tienLenPlays(hands[1]);
        std::shuffle(lasts.begin(), lasts.end(), rng);
        // The minimum matters: resizing a shorter list to 25 would fill it with empty sets. The
        // empty table is added after the cut so that each round includes it.
        lasts.resize(std::min<std::size_t>(lasts.size(), 25));
        lasts.push_back({});
        for (TLMNLogic::CardSet last : lasts) {
            std::shuffle(last.begin(), last.end(), rng);
            for (TLMNLogic::CardSet play : cardplays::tienLenPlays(hands[0])) {
                std::shuffle(play.begin(), play.end(), rng);
                const int result = TLMNRule::CheckValidCard(last, play);
                const int expected = cardplays::tienLenBeats(last, play);
                const bool allowed = result == TLMNRule::ALLOWED || result == TLMNRule::CUT_TWO;
                ASSERT_EQ(allowed, expected != 0)
                    << names(play) << " on " << names(last) << " gave " << result;
                // The separate judgement gives 0 for every refusal, so codes are compared only for
                // accepted plays.
                if (allowed) {
                    ASSERT_EQ(result, expected) << names(play) << " on " << names(last);
                }
                ++checked;
                accepted += allowed;
            }
        }
    }
    // Guards against an empty success: more than one check in fifty has to be an accepted play.
    EXPECT_GT(accepted, checked / 50);
}

}  // namespace

/*
 * Tests the Sam card rules in two ways. Tables of named cards fix the exact answers of SAMLogic,
 * which classifies and compares sets, and of SAMRule, which judges a selection against the last
 * play and the hand. Random hands are then checked against independent answers: the plays built by
 * samPlays, and the rule restated in beats. Card numbers run from 3 up to 15 for a 2, yet a 2 in a
 * sequence ranks low, and many of the cases deal with that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"
#include "games/tlmn/rules/CardNames.h"
#include "games/tlmn/rules/Plays.h"

using cardnames::cards;
using cardnames::names;
using cardnames::sorted;
using cardrules::cardNumber;
using CardSet = SAMLogic::CardSet;

namespace {

// Takes the set by value because GetGroupKind reorders its argument; callers keep their own order.
int kindOf(CardSet set) {
    return SAMLogic::GetGroupKind(set);
}

TEST(SAMLogicTest, KindOfASetWithWrappingSequences) {
    // 1 is a sequence, 2 equal numbers, 4 a single card and 3 no valid set. An ace or a 2 may open
    // a sequence, as in A 2 3, but none runs from the king through the ace to the 2. Two face-down
    // cards do not make a pair.
    const std::pair<const char*, int> rows[] = {
        {"", 3},
        {"9s", 4},
        {"9s 9c", 2},
        {"2s 2c 2d 2h", 2},
        {"3s 4s 5d", 1},
        {"Js Qs Ks As", 1},
        {"As 2s 3s", 1},
        {"3s As 2s 4s", 1},
        {"4c As 2s 3s 5d", 1},
        {"2s 3s 4s", 1},
        {"2s 3s 4s 5s", 1},
        {"Ks As 2s", 3},
        {"Qs Ks As 2s", 3},
        {"2s 3s", 3},
        {"3s 4s", 3},
        {"3s 4s 5s 5c", 3},
        {"As 2s 3s 5s", 3},
        {"As 2s 3s 4s 6s", 3},
        {"2s 2c 3s", 3},
        {"3s As Ac 2s", 3},
        {"?? ??", 3},
        {"?? ?? ??", 3},
    };
    for (const auto& row : rows) EXPECT_EQ(kindOf(cards(row.first)), row.second) << row.first;
}

TEST(SAMLogicTest, ClassifyingPutsTheIdsInNumberOrder) {
    // The order follows card numbers, not places in the sequence. The ace is 14 and the 2 is 15,
    // so A 2 3 ends up as 3 A 2. Equal numbers go by suit, spades before hearts.
    const std::pair<const char*, const char*> rows[] = {
        {"5s 3s 4s", "3s 4s 5s"},
        {"2s As 3s", "3s As 2s"},
        {"9h 9s 3c", "3c 9s 9h"},
    };
    for (const auto& row : rows) {
        CardSet set = cards(row.first);
        SAMLogic::GetGroupKind(set);
        EXPECT_EQ(names(set), row.second) << row.first;
    }
}

TEST(SAMLogicTest, NumberSpecialPlayAndTieSuit) {
    struct Row {
        const char* set;
        int number;
        int special;
        int suit;
    };
    // A sequence's number is its lowest card, so 7 5 6 gives 5, and A 2 3 gives 3 because the ace
    // and 2 count high here. Special is 9 for two 2s, 8 for three, 10 for four of any number and 3
    // for the rest. Suit is the highest suit of equal cards, from 1 to 4, and 0 for sequences.
    const Row rows[] = {
        {"", -1, 3, 0},
        {"As 2s 3s", 3, 3, 0},
        {"2c 3s 4s", 3, 3, 0},
        {"7s 5s 6s", 5, 3, 0},
        {"7s 7h", 7, 3, 4},
        {"Kd", 13, 3, 3},
        {"2s 2h", 15, 9, 4},
        {"2s 2c 2h", 15, 8, 4},
        {"2s 2c 2d 2h", 15, 10, 4},
        {"9s 9c 9d 9h", 9, 10, 4},
        {"5s 6s 8s", -1, 3, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SAMLogic::GetNumber(cards(row.set)), row.number) << row.set;
        EXPECT_EQ(SAMLogic::getTypeGroupCard(cards(row.set)), row.special) << row.set;
        EXPECT_EQ(SAMLogic::GetBiggestType(cards(row.set)), row.suit) << row.set;
    }
}

TEST(SAMLogicTest, ComparesSequencesByTopNumberWithWrappingOnesLowest) {
    struct Row {
        const char* a;
        const char* b;
        int result;
    };
    // Sequences holding a 2 lose to those without. Two such sequences with different cards give -1
    // whichever comes first, so compareSequence is not a consistent ordering and can't serve to
    // sort plays.
    const Row rows[] = {
        {"6s 7s 8s", "5c 6c 7c", 1},  {"5s 6s 7s", "5c 6c 7c", 0},  {"5s 6s 7s", "6c 7c 8c", -1},
        {"3s 4s 5s", "As 2s 3c", 1},  {"As 2s 3c", "3s 4s 5s", -1}, {"As 2s 3c", "2c 3d 4s", -1},
        {"2c 3d 4s", "As 2s 3c", -1}, {"2c 3d 4s", "2s 3c 4c", 0},  {"Ac 2d 3d", "As 2s 3c", 0},
    };
    for (const Row& row : rows) {
        CardSet a = cards(row.a);
        CardSet b = cards(row.b);
        // Both sets are classified and then put highest first before comparing, which is the order
        // these results are given for.
        SAMLogic::GetGroupKind(a);
        SAMLogic::GetGroupKind(b);
        SAMLogic::sortHighestFirst(a);
        SAMLogic::sortHighestFirst(b);
        EXPECT_EQ(SAMLogic::compareSequence(a, b), row.result) << row.a << " | " << row.b;
    }
}

TEST(SAMLogicTest, PenaltyCardsAreTheTwosThenTheFours) {
    // The 2s come first in the order the hand holds them, then each four of a kind by number and
    // suit. Four 2s are listed once, not again as a four, and four face-down cards do not count as
    // one.
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"9s Kd", ""},
        {"?? ?? ?? ?? 9s", ""},
        {"2s 2h 7s 7c 7d 7h", "2s 2h 7s 7c 7d 7h"},
        {"7h 2h 7s 7c 9d 7d 2s", "2h 2s 7s 7c 7d 7h"},
        {"2s 2c 2d 2h", "2s 2c 2d 2h"},
        {"4h 3s 3c 4s 3d 4c 4d 3h", "3s 3c 3d 3h 4s 4c 4d 4h"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(names(SAMLogic::GetListThoiCard(cards(row.first))), row.second) << row.first;
    }
}

TEST(SAMLogicTest, SetHelpers) {
    EXPECT_TRUE(SAMLogic::is2Last(cards("2s 2h")));
    EXPECT_FALSE(SAMLogic::is2Last(cards("2s 9h")));
    EXPECT_FALSE(SAMLogic::is2Last({}));
    EXPECT_TRUE(SAMLogic::HasTuQuy(cards("3s 9s 9c 9d 9h")));
    EXPECT_FALSE(SAMLogic::HasTuQuy(cards("9s 9c 9d")));
    EXPECT_TRUE(SAMLogic::HasSixPair(cards("3s 3c 5s 5c 6s 6c 8s 8c 9s 9c Js Jc")));
    // The six pairs need not be consecutive, and a spare card does not spoil them. In the next
    // line the lone jack leaves only five.
    EXPECT_TRUE(SAMLogic::HasSixPair(cards("2h 3s 3c 5s 5c 6s 6c 8s 8c 9s 9c Js Jc")));
    EXPECT_FALSE(SAMLogic::HasSixPair(cards("3s 3c 5s 5c 6s 6c 8s 8c 9s 9c Js")));
    // An empty set gives -1, not a count of 0.
    EXPECT_EQ(SAMLogic::GetCountCard({}, 9), -1);
    EXPECT_EQ(SAMLogic::GetCountCard(cards("9s 9h 3c"), 9), 2);
    EXPECT_EQ(SAMLogic::GetMinID(cards("9s 3h Kd")), 3);
    EXPECT_TRUE(SAMLogic::Has3Spade(cards("9s 3s")));
    // With equal numbers the suit decides, so hearts beat spades.
    EXPECT_TRUE(SAMLogic::compareCard(cards("5h")[0], cards("5s")[0]));
    EXPECT_FALSE(SAMLogic::compareCard(cards("5s")[0], cards("5h")[0]));
}

struct CheckRow {
    const char* last;
    const char* selected;
    const char* hand;
    int result;
};

TEST(SAMRuleTest, ChecksASelectionAgainstTheLastPlayAndTheHand) {
    // 5 allows the play and 6 allows four of a kind on one or two 2s. 2 refuses a set of the right
    // size that is too low or of another kind. 3 refuses cards that form no set or, apart from
    // that cut, differ in count from the last play. 4 refuses a play that would leave only 2s;
    // rows with an empty hand leave that rule out.
    const CheckRow rows[] = {
        {"9s", "", "", 3},
        {"", "3s 5s", "", 3},
        {"", "As 2s 3s", "", 5},
        {"5s 6s 7s", "6c 7c 8c", "", 5},
        {"5s 6s 7s", "5c 6c 7c", "", 2},
        {"5s 6s 7s", "As 2s 3s", "", 2},
        {"5s 6s 7s", "5c 6c 7c 8c", "", 3},
        {"As 2s 3s", "3c 4c 5c", "", 5},
        {"As 2s 3s", "2c 3c 4c", "", 2},
        {"2c 3c 4c", "As 2s 3s", "", 2},
        {"7s 7c", "7d 7h", "", 2},
        {"7s 7c", "8s 8c", "", 5},
        {"7s 7c", "8s 8c 8d", "", 3},
        {"5s", "5h", "", 2},
        {"5s", "6s", "", 5},
        {"5s 5c 5d", "6s 7s 8s", "", 2},
        {"6s 7s 8s", "9s 9c 9d", "", 2},
        {"5s 5c 5d 5h", "7s 7c 7d 7h", "", 5},
        {"7s 7c 7d 7h", "5s 5c 5d 5h", "", 2},
        {"2s", "9s 9c 9d 9h", "", 6},
        {"2s 2c", "3s 3c 3d 3h", "", 6},
        {"2s 2c 2d", "As Ac Ad Ah", "", 3},
        {"9s", "3s 3c 3d 3h", "", 3},
        // The rest of the hand may not be only 2s, whatever is on the table.
        {"", "9c", "2s 2h 9c", 4},
        {"8s", "9c", "2s 2h 9c", 4},
        {"", "2s", "2s 9c", 5},
        {"", "9c 2s 2h", "2s 2h 9c", 3},
        {"", "9c 9h", "2s 9c 9h", 4},
        {"", "9c 9h", "9c 9h", 5},
    };
    for (const CheckRow& row : rows) {
        EXPECT_EQ(SAMRule::CheckValidCard(cards(row.last), cards(row.selected), cards(row.hand)), row.result)
            << row.selected << " on " << row.last << " from " << row.hand;
    }
    EXPECT_EQ(SAMRule::CheckValidCard({}, cards("9c")), 5);
}

TEST(SAMRuleTest, MessageKeysOfTheRefusals) {
    EXPECT_STREQ(SAMRule::messageKey(2), "c_m3004");
    EXPECT_STREQ(SAMRule::messageKey(3), "c_m3002");
    EXPECT_STREQ(SAMRule::messageKey(4), "c_m3023");
    EXPECT_STREQ(SAMRule::messageKey(5), "");
    // The check answers an empty selection with code 3, whose key is a different one, so this
    // message has to be chosen before asking the check.
    EXPECT_STREQ(SAMRule::kNothingSelectedKey, "c_m3008");
}

TEST(SAMLogicTest, ValidSetsAreExactlyThePlaysOfEachShape) {
    std::mt19937 rng(31);
    for (int round = 0; round < 200; ++round) {
        const CardSet hand = cardnames::deal(rng, 1, 10)[0];
        std::vector<CardSet> valid;
        // Classifying all subsets must find the same sets as building the plays directly. Each set
        // is sorted, and then both lists are, so the comparison ignores order but still catches a
        // missing, extra or repeated play.
        for (const CardSet& sub : cardnames::subsets(hand)) {
            if (kindOf(sub) != SAMLogic::INVALID) valid.push_back(sorted(sub));
        }
        std::vector<CardSet> built;
        for (const CardSet& play : cardplays::samPlays(hand)) built.push_back(sorted(play));
        std::sort(valid.begin(), valid.end());
        std::sort(built.begin(), built.end());
        ASSERT_EQ(valid, built) << names(hand);
    }
}

// What the check must answer, told by shape.
int beats(const CardSet& last, const CardSet& play, const CardSet& hand) {
    const int kS = kindOf(play);
    if (kS == SAMLogic::INVALID) return SAMRule::NOT_VALID;
    CardSet rest;
    for (int id : hand) {
        if (!SAMLogic::checkIn(id, play)) rest.push_back(id);
    }
    // all_of is true for an empty range, so without the first test playing the last cards of a
    // hand would count as leaving only 2s.
    if (!rest.empty() && std::all_of(rest.begin(), rest.end(), [](int id) { return cardNumber(id) == 15; })) {
        return SAMRule::ONLY_TWOS;
    }
    if (last.empty()) return SAMRule::ALLOWED;
    const int kL = kindOf(last);
    // A valid set of one or two cards has a single number, so its first card is enough to
    // recognise the 2s.
    const bool lastTwos = last.size() <= 2 && kL != SAMLogic::INVALID && cardNumber(last[0]) == 15;
    // Has to come before the size comparison, which would refuse four cards on one or two.
    if (play.size() == 4 && kS == SAMLogic::SAME_NUMBER && lastTwos) return SAMRule::CUT_TWO;
    // 0 means refused for either reason; the test below then accepts any code that does not allow
    // the play.
    if (play.size() != last.size() || kS != kL) return 0;
    if (kS != SAMLogic::SEQUENCE)
        return SAMLogic::GetNumber(play) > SAMLogic::GetNumber(last) ? SAMRule::ALLOWED : 0;
    const bool wrapsS = SAMLogic::Has2(play);
    const bool wrapsL = SAMLogic::Has2(last);
    // A sequence with a 2 beats nothing, and one without a 2 beats it at the same length, so both
    // cases are settled before top numbers matter.
    if (wrapsS) return 0;
    return wrapsL || SAMLogic::GetMaxNumber(play) > SAMLogic::GetMaxNumber(last) ? SAMRule::ALLOWED : 0;
}

TEST(SAMRuleTest, AcceptsExactlyThePlaysThatBeatTheLastPlay) {
    std::mt19937 rng(4321);
    long accepted = 0;
    long onlyTwos = 0;
    for (int round = 0; round < 100; ++round) {
        const std::vector<CardSet> hands = cardnames::deal(rng, 2, 10);
        std::vector<CardSet> lasts = cardplays::samPlays(hands[1]);
        std::shuffle(lasts.begin(), lasts.end(), rng);
        // Keeps the work bounded, since each play is tried against about a thousand subsets of a
        // ten-card hand. The empty table is added after the cut, so it is never dropped.
        lasts.resize(std::min<std::size_t>(lasts.size(), 20));
        lasts.push_back({});
        // Every other round the hand is cut down and given the free 2s, so that plays leaving only 2s occur.
        CardSet hand = hands[0];
        if (round % 2) {
            // Rounds 1, 5, 9 and so on keep one card, and rounds 3, 7, 11 keep three.
            hand.resize(round % 4 == 1 ? 1 : 3);
            for (int two = 48; two <= 51; ++two) {
                // Skips 2s that the second hand holds, since they may be in the last play, and
                // those already in this hand, so that no card occurs twice.
                if (!SAMLogic::checkIn(two, hands[1]) && !SAMLogic::checkIn(two, hand)) hand.push_back(two);
            }
        }
        for (CardSet last : lasts) {
            std::shuffle(last.begin(), last.end(), rng);
            for (CardSet play : cardnames::subsets(hand)) {
                // Both the last play and the selection are shuffled, so an answer that depends on
                // the order of the cards fails.
                std::shuffle(play.begin(), play.end(), rng);
                const int result = SAMRule::CheckValidCard(last, play, hand);
                const int expected = beats(last, play, hand);
                const bool allowed = result == SAMRule::ALLOWED || result == SAMRule::CUT_TWO;
                // These two refusals must match exactly, because each has its own message.
                if (expected == SAMRule::NOT_VALID || expected == SAMRule::ONLY_TWOS) {
                    ASSERT_EQ(result, expected) << names(play) << " on " << names(last);
                } else {
                    ASSERT_EQ(allowed, expected != 0)
                        << names(play) << " on " << names(last) << " gave " << result;
                    if (allowed) {
                        ASSERT_EQ(result, expected) << names(play) << " on " << names(last);
                    }
                }
                accepted += allowed;
                onlyTwos += result == SAMRule::ONLY_TWOS;
            }
        }
    }
    // Guards against a run that passes only because the random hands hardly ever reached these
    // answers.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(onlyTwos, 100);
}

}  // namespace

/*
 * Checks the bot's choice of cards in two ways. A table of hand-made positions fixes the exact set
 * the bot should pick, which pins down its preferences. Seeded random deals then check properties
 * that hold for any deal: the bot plays cards it holds, the rules accept them, and it passes only
 * when none of its own candidates would be accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "TienLenBot.h"
#include "games/tlmn/rules/TLMNRule.h"

using cardrules::CardSet;
using devserver::TienLenBot;

namespace {

// number 3..15 (15 the 2), suit 0 spade, 1 club, 2 diamond, 3 heart
int card(int number, int suit) {
    // Ids rise by number and then by suit, so the higher id is the stronger single card: 3 of
    // spades is 0, 9 of diamonds is (9 - 3) * 4 + 2 = 26, and 2 of hearts is 51.
    return (number - 3) * 4 + suit;
}

// Takes a copy, so the rows stay as written, and lets two sets compare equal whatever order the
// bot lists its cards in.
CardSet sorted(CardSet s) {
    std::sort(s.begin(), s.end());
    return s;
}

TEST(TienLenBot, PlaysTheLowestSetThatBeatsTheTableAndChopsOnlyWhenItMust) {
    struct Row {
        const char* what;
        CardSet hand;
        CardSet last;
        CardSet expected;
    };
    const int S = 0, C = 1, D = 2, H = 3;
    // An empty last play means the bot leads, and an empty expected set means it passes. The two
    // rows with four 7s belong together: with the 2 of hearts (51) in hand the bot beats the 2 of
    // spades (48) and keeps its four of a kind, and without it the four 7s are the answer.
    const std::vector<Row> rows = {
        {"leads the longest set holding its lowest card",
         {card(3, S), card(4, D), card(5, H), card(9, C), card(9, D)},
         {},
         {card(3, S), card(4, D), card(5, H)}},
        {"leads a pair before a single", {card(3, S), card(3, H), card(13, S)}, {}, {card(3, S), card(3, H)}},
        {"the next single up", {card(5, S), card(9, D), card(15, H)}, {card(8, H)}, {card(9, D)}},
        {"the same number with a higher suit", {card(9, S), card(9, H)}, {card(9, C)}, {card(9, H)}},
        {"the lowest pair that beats",
         {card(9, S), card(9, C), card(9, H), card(13, S)},
         {card(8, S), card(8, H)},
         {card(9, S), card(9, C)}},
        {"a sequence on a sequence",
         {card(4, S), card(5, S), card(6, S), card(7, H)},
         {card(3, S), card(4, C), card(5, D)},
         {card(4, S), card(5, S), card(6, S)}},
        {"a 2 rather than a chop",
         {card(7, S), card(7, C), card(7, D), card(7, H), card(15, H)},
         {card(15, S)},
         {card(15, H)}},
        {"a chop when nothing else beats",
         {card(7, S), card(7, C), card(7, D), card(7, H), card(3, D)},
         {card(15, S)},
         {card(7, S), card(7, C), card(7, D), card(7, H)}},
        {"passes when nothing beats", {card(3, S), card(4, S)}, {card(15, S)}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(sorted(TienLenBot::choosePlay(row.hand, row.last)), sorted(row.expected));
    }
}

TEST(TienLenBot, EveryChoiceOnSeededDealsIsHeldAndAccepted) {
    // The fixed seed makes a failure repeat on the same standard library. std::shuffle may order
    // the deck differently on another one, so the checks below must not depend on particular
    // cards.
    std::mt19937 random(20240601);
    for (int deal = 0; deal < 300; ++deal) {
        CardSet deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        const CardSet hand(deck.begin(), deck.begin() + 13);
        const CardSet other(deck.begin() + 13, deck.begin() + 26);
        // The table: nothing, or one of the other hand's sets.
        const auto tableChoices = TienLenBot::candidates(other);
        // A quarter of the deals, 75 of 300, leave the table empty so that the bot leads. The
        // modulo needs at least one candidate, which a hand of 13 cards must supply.
        const CardSet last = deal % 4 == 0 ? CardSet{} : tableChoices[random() % tableChoices.size()];
        SCOPED_TRACE(deal);

        const CardSet play = TienLenBot::choosePlay(hand, last);
        for (int id : play) EXPECT_EQ(std::count(hand.begin(), hand.end(), id), 1);
        if (!play.empty()) {
            const int code = TLMNRule::CheckValidCard(last, play);
            // Two codes mean the play stands: the plain one and the one for cutting a 2.
            EXPECT_TRUE(code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO);
            continue;
        }
        EXPECT_FALSE(last.empty()) << "a leader always plays";
        // The pass is checked against the bot's own candidate list, so the test is as thorough as
        // that list: a set that candidates() leaves out would go unnoticed here.
        for (const CardSet& c : TienLenBot::candidates(hand)) {
            const int code = TLMNRule::CheckValidCard(last, c);
            EXPECT_FALSE(code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO)
                << "passed with a play in hand";
        }
    }
}

}  // namespace

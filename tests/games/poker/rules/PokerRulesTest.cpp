/*
 * Table-driven checks of the rule classes behind a poker table: which action buttons are offered
 * and where, when pots are paid, how a winning hand is split into rank groups for its banner, and
 * how bet and buy-in ranges are bounded. The tests call the rules with literal inputs and share no
 * state, so their order does not matter. Cards go in as ids of rank * 4 + suit, while the banner
 * groups come back as bare ranks. Loops over rows use non-fatal expectations under a trace, so a
 * failing row is named and the later rows still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/poker/rules/PokerActionOffer.h"
#include "games/poker/rules/PokerBetRange.h"
#include "games/poker/rules/PokerHandBanner.h"
#include "games/poker/rules/PokerPotTimeline.h"

namespace {

using Ids = std::vector<int>;

// The id of a card by rank word ("A", "2" .. "10", "J", "Q", "K") and suit 0 to 3.
int card(const std::string& rank, int suit = 0) {
    // The position in this list is the rank, so the ace is 0 and the king 12. card("9", 2) is 8 *
    // 4 + 2 = 34.
    static const char* const words[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int r = 0; r < 13; ++r)
        if (rank == words[r]) return r * 4 + suit;
    // Marks the test as failed without leaving it, so the caller still goes on with the -1
    // returned below.
    ADD_FAILURE() << "no rank " << rank;
    return -1;
}

// Flattens the buttons to "tag@x " in list order, so that one string comparison covers which
// buttons are offered, where they stand and in what order. Expected strings must end with the same
// trailing space.
std::string tagsOf(const std::vector<PokerActionOffer::Button>& buttons) {
    std::string out;
    for (const auto& b : buttons) out += std::to_string(b.tag) + "@" + std::to_string(b.x) + " ";
    return out;
}

TEST(PokerActionOfferTest, RowsShowTheAllowedButtonsTheyHave) {
    struct Row {
        const char* name;
        std::vector<int> flags;
        bool myTurn;
        const char* shown;
    };
    // The index of a flag is the button's tag. Places are fixed by tag and not packed: in the
    // short list, tag 2 stays at -300 although nothing stands at -100. The own-turn places used
    // here are 200 apart, the pre-selection ones 150 apart. A tag that the current row of buttons
    // lacks is dropped even when its flag is set, as tags 1 and 4 are in the second case.
    const Row rows[] = {
        {"own turn: fold, call, raise", {1, 0, 0, 1, 0, 0, 1, 0}, true, "6@-100 3@-300 0@-500 "},
        {"own turn lacks check-or-fold and call-any", {0, 1, 1, 0, 1, 0, 0, 1}, true, "7@-100 2@-300 "},
        {"pre-selection lacks bet and raise", {1, 1, 0, 0, 1, 1, 1, 0}, false, "4@-80 1@-380 0@-530 "},
        {"pre-selection all in", {0, 0, 0, 1, 0, 0, 0, 1}, false, "7@-80 3@-230 "},
        {"a short flag list leaves the rest off", {1, 0, 1}, true, "2@-300 0@-500 "},
        {"no flags, no buttons", {}, false, ""},
        {"flags past the eighth are not read", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tagsOf(PokerActionOffer::offer(row.flags, row.myTurn)), row.shown);
    }
}

TEST(PokerActionOfferTest, MoneySentByAnOwnTurnButton) {
    // The amount does not fit in 32 bits, so this fails if the money is narrowed anywhere on its
    // way through. Tag 7 sends the last argument, tag 3 the middle one.
    EXPECT_EQ(PokerActionOffer::moneyFor(7, 200, 5000000000LL), 5000000000LL);
    EXPECT_EQ(PokerActionOffer::moneyFor(3, 200, 9000), 200);
    // These tags send 0 even though both amounts passed in are non-zero.
    for (int tag : {0, 2}) EXPECT_EQ(PokerActionOffer::moneyFor(tag, 200, 9000), 0);
}

TEST(PokerPotTimelineTest, AShowdownPaysTheLastPotFirst) {
    // With three pots of four seconds each, entry i is pot 2 - i with a delay of i * 4.
    const auto shows = PokerPotTimeline::summary(3, 4);
    // Fatal on purpose, since the indexing below would read past the end of a shorter list.
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].pot, 2);
    EXPECT_EQ(shows[0].delay, 0);
    EXPECT_EQ(shows[1].pot, 1);
    EXPECT_EQ(shows[1].delay, 4);
    EXPECT_EQ(shows[2].pot, 0);
    EXPECT_EQ(shows[2].delay, 8);
    EXPECT_TRUE(PokerPotTimeline::summary(0, 4).empty());
}

TEST(PokerPotTimelineTest, ARestoreShowsOnlyThePotsStillToCome) {
    struct Row {
        const char* name;
        std::vector<int64_t> amounts;
        int secondsPerPot, summaryTime;
        int64_t total;
        // The lowest pot index i for which i * secondsPerPot reaches summaryTime, or -1 when no
        // pot does. With 5 per pot and a time of 7, index 1 gives 5 and index 2 gives 10, so it is
        // 2.
        int first;
        // The total less the amounts from index first to the end: 600 - 300 = 300 in the first
        // row. When first is -1 nothing is taken off.
        int64_t left;
        // The pots below first, counted down to 0, with delays that start again from zero.
        std::vector<int> pots;
        std::vector<double> delays;
    };
    const Row rows[] = {
        {"seven seconds in, five per pot", {100, 200, 300}, 5, 7, 600, 2, 300, {1, 0}, {0, 5}},
        {"past every pot: nothing shown, total kept", {100, 200, 300}, 5, 11, 600, -1, 600, {}, {}},
        {"at the start: all paid from the first", {100, 200}, 5, 0, 300, 0, 0, {}, {}},
        {"no pots", {}, 5, 0, 50, -1, 50, {}, {}},
        {"amounts past 32 bits", {3000000000LL, 4000000000LL}, 2, 1, 7000000000LL, 1, 3000000000LL, {0}, {0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = PokerPotTimeline::restore(row.amounts, row.secondsPerPot, row.summaryTime, row.total);
        EXPECT_EQ(r.first, row.first);
        EXPECT_EQ(r.total, row.left);
        // Splitting the shows into two lists lets a wrong length be reported as a plain mismatch,
        // with no risk of indexing past the end.
        std::vector<int> pots;
        std::vector<double> delays;
        for (const auto& s : r.shows) {
            pots.push_back(s.pot);
            delays.push_back(s.delay);
        }
        EXPECT_EQ(pots, row.pots);
        EXPECT_EQ(delays, row.delays);
    }
}

TEST(PokerHandBannerTest, NamesTheHandByItsGroupsAndKicker) {
    struct Row {
        const char* name;
        int kind;
        // The kicker is taken from the second list, not from what is left of best: two pairs with
        // an empty kickers list show no kicker, although best still holds a five.
        Ids best, kickers;
        std::string image;
        std::vector<int> first, second, third;
        // The number of the group holding the kicker, 2 for second or 3 for third, and 0 when
        // there is none.
        int kickerGroup;
    };
    // These are ranks, not card ids. The plain numbers in the groups are ranks too, so 8 is a nine
    // and 3 is a four.
    const int K = 12, Q = 11, J = 10, A = 0;
    // Matching cards are found wherever they lie in best, so the full house puts its three jacks
    // first although the fives are listed first. A kicker is chosen with the ace on top: from a
    // king and an ace, the ace wins despite being rank 0. A straight holding an ace, given as 5 4
    // 3 2 A, is turned into ascending ranks, while one without an ace keeps the order it came in.
    const Row rows[] = {
        {"pair of kings, kicker 9",
         1,
         {card("K"), card("K", 1), card("9"), card("7"), card("4")},
         {card("9", 2)},
         "game/poker/cuoc/motdoithang.png",
         {K, K},
         {8},
         {},
         2},
        {"pair found in the third bucket",
         1,
         {card("9"), card("7"), card("4"), card("4", 1), card("2")},
         {card("9")},
         "game/poker/cuoc/motdoithang.png",
         {3, 3},
         {8},
         {},
         2},
        {"two pairs with a kicker",
         2,
         {card("Q"), card("Q", 1), card("J"), card("J", 1), card("5")},
         {card("5")},
         "game/poker/cuoc/haidoithang.png",
         {Q, Q},
         {J, J},
         {4},
         3},
        {"two pairs without kicker cards",
         2,
         {card("Q"), card("Q", 1), card("J"), card("J", 1), card("5")},
         {},
         "game/poker/cuoc/haidoithang.png",
         {Q, Q},
         {J, J},
         {},
         0},
        {"three of a kind",
         3,
         {card("7"), card("7", 1), card("7", 2), card("K"), card("2")},
         {card("K"), card("2")},
         "game/poker/cuoc/xamchithang.png",
         {6, 6, 6},
         {K},
         {},
         2},
        {"full house: the three, then the pair",
         6,
         {card("5"), card("5", 1), card("J"), card("J", 1), card("J", 2)},
         {},
         "game/poker/cuoc/culuthang.png",
         {J, J, J},
         {4, 4},
         {},
         0},
        {"four of a kind, ace kicker over king",
         7,
         {card("8"), card("8", 1), card("8", 2), card("8", 3), card("K")},
         {card("K"), card("A")},
         "game/poker/cuoc/tuquythang.png",
         {7, 7, 7, 7},
         {A},
         {},
         2},
        {"straight from the ace sorted up",
         4,
         {card("5"), card("4"), card("3"), card("2"), card("A")},
         {},
         "game/poker/cuoc/sanhthang.png",
         {A, 1, 2, 3, 4},
         {},
         {},
         0},
        {"straight to the king kept in order",
         8,
         {card("K"), card("Q"), card("J"), card("10"), card("9")},
         {},
         "game/poker/cuoc/sanhdongchatthang.png",
         {K, Q, J, 9, 8},
         {},
         {},
         0},
        {"high card ace is named by its ace",
         10,
         {card("K"), card("A", 3), card("9"), card("7"), card("4")},
         {},
         "game/poker/cuoc/baicao.png",
         {A},
         {},
         {},
         0},
        {"an unknown kind draws like a straight",
         42,
         {card("2"), card("9")},
         {},
         "game/poker/cuoc/baicao.png",
         {1, 8},
         {},
         {},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto layout = PokerHandBanner::layout(row.kind, row.best, row.kickers);
        // Holds for the unknown kind 42 as well, which is still drawn.
        EXPECT_FALSE(layout.hidden);
        EXPECT_EQ(layout.image, row.image);
        EXPECT_EQ(layout.first, row.first);
        EXPECT_EQ(layout.second, row.second);
        EXPECT_EQ(layout.third, row.third);
        EXPECT_EQ(layout.kickerGroup, row.kickerGroup);
    }
}

TEST(PokerHandBannerTest, KindElevenHidesTheBannerAndLightsNothing) {
    // Real cards and a kicker are passed in, so the empty ranks come from the kind and not from
    // empty input.
    const auto layout = PokerHandBanner::layout(11, {card("A"), card("A", 1)}, {card("K")});
    EXPECT_TRUE(layout.hidden);
    EXPECT_TRUE(layout.ranks().empty());
}

TEST(PokerHandBannerTest, HighestCardCountsTheAceOnTop) {
    // The ace has id 0 and this king has id 51, so taking the largest id would give the wrong
    // card.
    EXPECT_EQ(PokerHandBanner::highestCard({card("K", 3), card("A"), card("Q")}), card("A"));
    // Between equal ranks the higher suit wins, 51 over 48.
    EXPECT_EQ(PokerHandBanner::highestCard({card("K"), card("K", 3)}), card("K", 3));
    // An id of -1 is no card, so a list holding just that answers the same as an empty one.
    EXPECT_EQ(PokerHandBanner::highestCard({-1}), -1);
    EXPECT_EQ(PokerHandBanner::highestCard({}), -1);
}

TEST(PokerBetRangeTest, BetSliderTopAndStepsStayInRange) {
    struct Row {
        const char* name;
        int64_t minBet, maxBet, allIn;
        int64_t bottom, top;
    };
    // A non-zero all-in takes precedence over the maximum bet, even when it is larger: 5000
    // against 800. Zero means the value is absent, and with both absent the top is 0 although the
    // bottom stays at 200.
    const Row rows[] = {
        {"all in sets the top", 200, 800, 5000, 200, 5000},
        {"else the maximum bet", 200, 800, 0, 200, 800},
        {"neither: the top is 0", 200, 0, 0, 200, 0},
        {"chips past 32 bits", 200, 0, 6000000000LL, 200, 6000000000LL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = PokerBetRange::betSlider(row.minBet, row.maxBet, row.allIn);
        EXPECT_EQ(r.bottom, row.bottom);
        EXPECT_EQ(r.top, row.top);
    }
    // Steps are held at the ends: 900 + 200 stops at 1000 and 250 - 200 stops at 100, while 300 +
    // 200 stays inside and gives 500.
    const auto r = PokerBetRange::betSlider(100, 1000, 0);
    EXPECT_EQ(r.plus(900, 200), 1000);
    EXPECT_EQ(r.minus(250, 200), 100);
    EXPECT_EQ(r.plus(300, 200), 500);
}

TEST(PokerBetRangeTest, BuyInNeverPassesTheGold) {
    struct Row {
        const char* name;
        int64_t minimum, maximum, gold;
        int64_t top, start;
    };
    // The top is the smaller of maximum and gold, and the start is half the top but not below the
    // minimum. With a top of 1500 the half is 750, so the start becomes 1000.
    const Row rows[] = {
        {"gold below the maximum", 1000, 100000, 40000, 40000, 20000},
        {"gold above the maximum", 1000, 100000, 500000, 100000, 50000},
        {"half below the minimum starts at the minimum", 1000, 1500, 9000, 1500, 1000},
        {"large gold", 1000, 8000000000LL, 9000000000LL, 8000000000LL, 4000000000LL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = PokerBetRange::buyIn(row.minimum, row.maximum, row.gold);
        EXPECT_EQ(r.bottom, row.minimum);
        EXPECT_EQ(r.top, row.top);
        EXPECT_EQ(r.start, row.start);
    }
    const auto r = PokerBetRange::buyIn(1000, 100000, 40000);
    // 39500 + 1000 is held at the gold of 40000, not at the maximum of 100000.
    EXPECT_EQ(r.plus(39500, 1000), 40000);
}

}  // namespace

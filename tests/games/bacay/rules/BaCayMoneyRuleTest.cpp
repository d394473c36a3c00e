/*
 * Pins down the money arithmetic of BaCayMoneyRule without any table or screen. Rows of inputs are
 * compared with exact results, so a changed rounding or clamp shows up as a wrong number. A Change
 * carries two figures: shown is the win or loss put before the player, goldDelta is what the gold
 * moves by once the stake has already been taken from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/bacay/rules/BaCayMoneyRule.h"

namespace {

using Change = BaCayMoneyRule::Change;
using Levels = std::vector<std::int64_t>;

Levels steps(std::int64_t from, std::int64_t step, int count) {
    Levels levels;
    for (int k = 0; k < count; ++k) levels.push_back(from + k * step);
    return levels;
}

Levels with(Levels levels, std::int64_t last) {
    levels.push_back(last);
    return levels;
}

TEST(BaCayMoneyRuleTest, BetLevels) {
    struct Row {
        std::int64_t cap, maximum, minimum;
        int divisor;
        bool ownSeat;
        std::int64_t gold;
        Levels levels;
    };
    // Above the largest signed 32-bit value; the LL in the last row keeps 19 * 1'000'000'000 from
    // overflowing int.
    const std::int64_t big = 3'000'000'000LL;
    // The step is (maximum - minimum) / 19 in whole numbers: 90000 / 19 = 4736, so twenty levels
    // end at 99984, short of the maximum. With 200000 gold the cap is 66666: the twelfth level is
    // 62096, the next would be 66832, so the cap becomes the last level. A level equal to the cap
    // does not end the list, hence 10000 twice. A maximum below the minimum gives a step of 0.
    const Row rows[] = {
        {1'000'000, 100'000, 10'000, 3, true, 10'000'000, steps(10'000, 4'736, 20)},
        {1'000'000, 100'000, 10'000, 3, true, 200'000, with(steps(10'000, 4'736, 12), 66'666)},
        {1'000'000, 100'000, 10'000, 3, false, 200'000, steps(10'000, 4'736, 20)},
        {5'000, 100'000, 10'000, 3, true, 10'000'000, {5'000}},
        {10'000, 100'000, 10'000, 3, true, 10'000'000, with({10'000}, 10'000)},
        // A divisor of 0 or below sets no gold cap.
        {1'000'000, 100'000, 10'000, 0, true, 200'000, steps(10'000, 4'736, 20)},
        {1'000'000, 100'000, 10'000, -2, true, 200'000, steps(10'000, 4'736, 20)},
        // Nothing goes below 0, whatever the peer says.
        {-7, 100'000, 10'000, 3, true, 10'000'000, {0}},
        {1'000'000, 100'000, 10'000, 3, true, -900, {0}},
        {1'000'000, 5'000, 10'000, 3, true, 10'000'000, steps(10'000, 0, 20)},
        // Amounts past 32 bits.
        {big * 10, big + 19 * 1'000'000'000LL, big, 1, true, big * 100, steps(big, 1'000'000'000LL, 20)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(
            BaCayMoneyRule::betLevels(row.cap, row.maximum, row.minimum, row.divisor, row.ownSeat, row.gold),
            row.levels)
            << row.cap << " " << row.maximum << " " << row.minimum << " /" << row.divisor << " " << row.gold;
    }
}

TEST(BaCayMoneyRuleTest, HandResults) {
    // A loss passes untaxed; a positive result is reduced.
    EXPECT_EQ(BaCayMoneyRule::bankerShown(-5'000, 5), -5'000);
    EXPECT_EQ(BaCayMoneyRule::bankerShown(5'000, 5), 4'750);
    EXPECT_EQ(BaCayMoneyRule::bankerShown(5'001, 5), 4'751);  // 4750.95 rounds up
    EXPECT_EQ(BaCayMoneyRule::bankerShown(5'010, 5), 4'760);  // 4759.5 rounds up
    EXPECT_EQ(BaCayMoneyRule::bankerShown(0, 5), 0);
    // The tax is held to 0..100 percent: 250 takes everything, -4 takes nothing.
    EXPECT_EQ(BaCayMoneyRule::bankerShown(5'000, 250), 0);
    EXPECT_EQ(BaCayMoneyRule::bankerShown(5'000, -4), 5'000);
    // Far past single precision: every unit counts.
    EXPECT_EQ(BaCayMoneyRule::bankerShown(123'456'789'012LL, 5), 117'283'949'561LL);

    struct Row {
        std::int64_t amount;
        int multiplier, tax;
        bool won;
        Change change;
    };
    // A win pays amount x multiplier less tax, plus the stake: 10000 x 2 x 0.95 = 19000 shown,
    // 29000 to the gold. A loss takes just what the stake did not cover: another 10000 at x2,
    // nothing at x1.
    const Row rows[] = {
        {10'000, 2, 5, true, {19'000, 29'000}},
        {10'000, 2, 5, false, {-20'000, -10'000}},
        {10'000, 1, 5, false, {-10'000, 0}},
        {333, 3, 7, true, {929, 1'262}},  // 999 * 0.93 = 929.07
        {10'000, 1, 0, true, {10'000, 20'000}},
        {5'000'000'000LL, 3, 5, true, {14'250'000'000LL, 19'250'000'000LL}},
        {5'000'000'000LL, 3, 5, false, {-15'000'000'000LL, -10'000'000'000LL}},
    };
    for (const Row& row : rows) {
        const Change change = row.won ? BaCayMoneyRule::playerWon(row.amount, row.multiplier, row.tax)
                                      : BaCayMoneyRule::playerLost(row.amount, row.multiplier);
        EXPECT_EQ(change.shown, row.change.shown) << row.amount << " x" << row.multiplier;
        EXPECT_EQ(change.goldDelta, row.change.goldDelta) << row.amount << " x" << row.multiplier;
    }
}

TEST(BaCayMoneyRuleTest, ChickenPot) {
    struct Row {
        std::int64_t pot, stake;
        int tax;
        Change change;
    };
    // With k = pot / stake the winner is shown k - 1 stakes less tax and gets the own stake back
    // whole: 3 x 1000 x 0.9 = 2700, then 3700. At k = 1 the stake simply returns.
    const Row rows[] = {
        {4'000, 1'000, 10, {2'700, 3'700}},
        {1'000, 1'000, 10, {0, 1'000}},
        {2'000, 1'000, 10, {900, 1'900}},
        {4'500, 1'000, 10, {2'700, 3'700}},  // k = 4 by integer division
        {3'000, 1'000, 0, {2'000, 3'000}},
        // A stake of 0 or below pays the pot as it is.
        {4'000, 0, 10, {4'000, 4'000}},
        {4'000, -5, 10, {4'000, 4'000}},
        {40'000'000'000LL, 10'000'000'000LL, 10, {27'000'000'000LL, 37'000'000'000LL}},
    };
    for (const Row& row : rows) {
        const Change change = BaCayMoneyRule::chickenWin(row.pot, row.stake, row.tax);
        EXPECT_EQ(change.shown, row.change.shown) << row.pot << " / " << row.stake;
        EXPECT_EQ(change.goldDelta, row.change.goldDelta) << row.pot << " / " << row.stake;
    }
}

TEST(BaCayMoneyRuleTest, SideBets) {
    // The other seat won 10 000 x2: it shows 19 000 and its gold grows by 29 000; the own seat loses.
    auto one = BaCayMoneyRule::settleSideBets({{10'000, 2, true}}, 5);
    ASSERT_EQ(one.others.size(), 1u);
    EXPECT_EQ(one.others[0], (Change{19'000, 29'000}));
    EXPECT_EQ(one.ownShown, -10'000);
    EXPECT_EQ(one.ownGoldDelta, -10'000);

    // The other seat lost 10 000 x2: the own seat wins, after tax.
    auto two = BaCayMoneyRule::settleSideBets({{10'000, 2, false}}, 5);
    EXPECT_EQ(two.others[0], (Change{-10'000, -10'000}));
    EXPECT_EQ(two.ownShown, 9'500);
    EXPECT_EQ(two.ownGoldDelta, 29'000);

    // Won against one, lost against another, in that order.
    auto mixed = BaCayMoneyRule::settleSideBets({{10'000, 1, true}, {3'000, 2, false}}, 10);
    ASSERT_EQ(mixed.others.size(), 2u);
    EXPECT_EQ(mixed.others[0], (Change{9'000, 19'000}));
    EXPECT_EQ(mixed.others[1], (Change{-3'000, -3'000}));
    // The own figure nets the plain amounts without multipliers, -10000 + 3000; tax applies to a
    // positive net, as in the 9500 above.
    EXPECT_EQ(mixed.ownShown, -7'000);
    // The x1 loss adds 0; the x2 win returns the 3000 stake and pays 6000 x 0.9 = 5400.
    EXPECT_EQ(mixed.ownGoldDelta, 0 + 3'000 + 5'400);

    auto none = BaCayMoneyRule::settleSideBets({}, 5);
    EXPECT_TRUE(none.others.empty());
    EXPECT_EQ(none.ownShown, 0);
    EXPECT_EQ(none.ownGoldDelta, 0);
}

TEST(BaCayMoneyRuleTest, PlayerChecks) {
    // Gold must cover the bet once more plus the stake, 10000 + 1000; a true last flag waives
    // this.
    EXPECT_TRUE(BaCayMoneyRule::canJoinChicken(11'000, 10'000, 1'000, false));
    EXPECT_FALSE(BaCayMoneyRule::canJoinChicken(10'999, 10'000, 1'000, false));
    EXPECT_TRUE(BaCayMoneyRule::canJoinChicken(0, 10'000, 1'000, true));
    // Needs the bet plus the first level, 10000 + 5000; a false flag or an empty level list
    // refuses whatever the gold.
    EXPECT_TRUE(BaCayMoneyRule::canOpenSideBet({5'000, 8'000}, true, 15'000, 10'000));
    EXPECT_FALSE(BaCayMoneyRule::canOpenSideBet({5'000, 8'000}, true, 14'999, 10'000));
    EXPECT_FALSE(BaCayMoneyRule::canOpenSideBet({5'000}, false, 1'000'000, 0));
    EXPECT_FALSE(BaCayMoneyRule::canOpenSideBet({}, true, 1'000'000, 0));
}

}  // namespace

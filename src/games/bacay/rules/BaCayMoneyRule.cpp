/*
 * Works out the amounts a table shows and the gold changes that go with them, and checks whether
 * the player can afford a bet. Amounts are multiplied and added in 128 bits and pinned to the
 * 64-bit range on the way out, so a huge value ends at the limit instead of wrapping. The methods
 * share the tax helpers at the top and keep no state, so they can be called in any order.
 */
#include "games/bacay/rules/BaCayMoneyRule.h"

#include <algorithm>
#include <limits>

namespace {

__extension__ typedef __int128 Wide;

std::int64_t clamp64(Wide v) {
    const Wide lo = std::numeric_limits<std::int64_t>::min();
    const Wide hi = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::min(std::max(v, lo), hi));
}

// A tax of 120 counts as 100 and keeps 0; a tax of -5 counts as 0 and keeps 100.
int keep(int taxPercent) {
    return 100 - std::min(std::max(taxPercent, 0), 100);
}

// (hundredths + 50) / 100 truncated toward zero: hundredths / 100 rounded half up.
std::int64_t roundHundredths(Wide hundredths) {
    // 249 gives 299 / 100 = 2, and 250 gives 300 / 100 = 3.
    return clamp64((hundredths + 50) / 100);
}

// x * (100 - tax) / 100 rounded.
std::int64_t afterTax(Wide x, int taxPercent) {
    return roundHundredths(x * keep(taxPercent));
}

}  // namespace

std::vector<std::int64_t> BaCayMoneyRule::betLevels(std::int64_t cap, std::int64_t maximum,
                                                    std::int64_t minimum, int divisor, bool hasOwnSeat,
                                                    std::int64_t ownGold) {
    // Own gold of 1,000 with divisor 4 lowers a cap of 500 to 250.
    if (hasOwnSeat && divisor > 0) cap = std::min(cap, ownGold / divisor);
    cap = std::max<std::int64_t>(cap, 0);
    minimum = std::max<std::int64_t>(minimum, 0);
    // Minimum 100 and maximum 2,000 give a step of 1,900 / 19 = 100; with a cap of 250 the list is
    // 100, 200, 250. A maximum below the minimum gives step 0, not falling levels.
    const Wide step = std::max<Wide>((Wide(maximum) - minimum) / 19, 0);
    std::vector<std::int64_t> levels;
    for (int k = 0; k < 20; ++k) {
        const Wide level = Wide(minimum) + k * step;
        // The first pass adds either the cap or the minimum, so the list is never empty.
        if (level > cap) {
            levels.push_back(cap);
            break;
        }
        levels.push_back(clamp64(level));
    }
    return levels;
}

std::int64_t BaCayMoneyRule::bankerShown(std::int64_t amount, int taxPercent) {
    return amount > 0 ? afterTax(amount, taxPercent) : amount;
}

BaCayMoneyRule::Change BaCayMoneyRule::playerWon(std::int64_t amount, int multiplier, int taxPercent) {
    // A bet of 100 at multiplier 2 and 5 percent tax shows 190 and adds 290 to the gold.
    const std::int64_t won = afterTax(Wide(amount) * multiplier, taxPercent);
    return {won, clamp64(Wide(amount) + won)};
}

BaCayMoneyRule::Change BaCayMoneyRule::playerLost(std::int64_t amount, int multiplier) {
    // A bet of 100 at multiplier 3 shows -300 but takes only 200 more from the gold.
    return {clamp64(-(Wide(amount) * multiplier)), clamp64(-(Wide(amount) * (multiplier - 1)))};
}

BaCayMoneyRule::Change BaCayMoneyRule::chickenWin(std::int64_t pot, std::int64_t stake, int taxPercent) {
    // Tested first, because the division below needs a stake other than 0.
    if (stake <= 0) return {pot, pot};
    if (pot == stake) return {0, pot};
    // The winner's own stake is not taxed. Pot 500, stake 100 and tax 5 give k = 5 and (4 * 95 +
    // 100) * 100 = 48,000 hundredths: 480 received, 380 shown.
    const Wide k = pot / stake;
    // ((k - 1) * (100 - tax) / 100 + 1) * stake, in hundredths.
    const std::int64_t received = roundHundredths(((k - 1) * keep(taxPercent) + 100) * Wide(stake));
    return {clamp64(Wide(received) - stake), received};
}

BaCayMoneyRule::SideBetSettlement BaCayMoneyRule::settleSideBets(const std::vector<SideBet>& bets,
                                                                 int taxPercent) {
    SideBetSettlement result;
    Wide ownTotal = 0;
    Wide ownChange = 0;
    for (const SideBet& bet : bets) {
        const Wide a = bet.amount;
        const Wide m = bet.multiplier;
        if (bet.otherWon) {
            const std::int64_t won = afterTax(a * m, taxPercent);
            result.others.push_back({won, clamp64(a + won)});
            ownChange -= a * (m - 1);
            ownTotal -= a;
        } else {
            result.others.push_back({clamp64(-a), clamp64(-(a * (m - 1)))});
            ownTotal += a;
            // The own stake comes back whole and only the winnings are taxed: 100 at multiplier 2
            // and 5 percent adds 100 + 190 = 290.
            ownChange = roundHundredths((ownChange + a) * 100 + a * m * keep(taxPercent));
        }
    }
    // Tax falls on the net of all side bets, and a net loss stays as it is: 300 won and 100 lost
    // at 5 percent show 190.
    if (ownTotal > 0) ownTotal = ownTotal * keep(taxPercent) / 100;
    result.ownShown = clamp64(ownTotal);
    result.ownGoldDelta = clamp64(ownChange);
    return result;
}

bool BaCayMoneyRule::canJoinChicken(std::int64_t ownGold, std::int64_t ownBet, std::int64_t stake,
                                    bool isBanker) {
    // The banker passes whatever its gold. Others need bet and stake together: 500 gold just
    // covers a bet of 300 and a stake of 200.
    return isBanker || Wide(ownGold) >= Wide(ownBet) + stake;
}

bool BaCayMoneyRule::canOpenSideBet(const std::vector<std::int64_t>& levels, bool hasOwnSeat,
                                    std::int64_t ownGold, std::int64_t ownBet) {
    // The emptiness test must come first, since front() on an empty vector is undefined.
    return !levels.empty() && hasOwnSeat && Wide(ownGold) >= Wide(ownBet) + levels.front();
}

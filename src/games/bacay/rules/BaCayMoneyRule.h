#pragma once

#include <cstdint>
#include <vector>

// The money a Ba Cay table shows before the server's exact gold arrives, and the player's money checks
// before sending. All in 64-bit integers: a share after tax is x * (100 - tax) / 100 rounded half up
// (x + 0.5 truncated toward zero). A tax percent outside 0..100 is taken as the nearest of the two.
class BaCayMoneyRule {
public:
    // What a seat shows and how its gold moves.
    struct Change {
        std::int64_t shown = 0;
        std::int64_t goldDelta = 0;
        bool operator==(const Change& o) const { return shown == o.shown && goldDelta == o.goldDelta; }
    };
    // One side bet between the own seat and another seat, as 3308 reports it.
    struct SideBet {
        std::int64_t amount = 0;
        int multiplier = 0;
        bool otherWon = false;
    };
    struct SideBetSettlement {
        std::vector<Change> others;  // per side bet, the other seat's shown amount and shown gold change
        std::int64_t ownShown = 0;
        std::int64_t ownGoldDelta = 0;
    };

    // Up to 20 bet levels from minimum in steps of (maximum - minimum) / 19; the first level above the
    // cap is replaced by the cap and ends the list. With the own seat present the cap is at most its
    // gold / divisor; a divisor of 0 or below means no such cap. Neither cap nor level goes below 0.
    static std::vector<std::int64_t> betLevels(std::int64_t cap, std::int64_t maximum, std::int64_t minimum,
                                               int divisor, bool hasOwnSeat, std::int64_t ownGold);
    // The banker's result: a gain after tax, a loss as it is.
    static std::int64_t bankerShown(std::int64_t amount, int taxPercent);
    // A winner shows its winnings after tax and gets its bet back with them.
    static Change playerWon(std::int64_t amount, int multiplier, int taxPercent);
    // A loser shows the whole loss; its bet already left its gold.
    static Change playerLost(std::int64_t amount, int multiplier);
    // The chicken pot's winner; a stake of 0 or below, or a pot equal to the stake, pays the pot as it is.
    static Change chickenWin(std::int64_t pot, std::int64_t stake, int taxPercent);
    static SideBetSettlement settleSideBets(const std::vector<SideBet>& bets, int taxPercent);

    static bool canJoinChicken(std::int64_t ownGold, std::int64_t ownBet, std::int64_t stake, bool isBanker);
    static bool canOpenSideBet(const std::vector<std::int64_t>& levels, bool hasOwnSeat, std::int64_t ownGold,
                               std::int64_t ownBet);
};

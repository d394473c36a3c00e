#pragma once

#include <cstdint>
#include <vector>

// When the pots of a showdown are paid out on the table. The server sends the pots in order;
// the last is shown first and each earlier one a pot's time later.
class PokerPotTimeline {
public:
    struct Show {
        int pot;       // index in the pot list
        double delay;  // seconds from now
    };

    // A fresh showdown: pot i of n after (n - 1 - i) x secondsPerPot.
    static std::vector<Show> summary(int pots, int secondsPerPot);

    // A showdown restored `summaryTime` seconds into its payout. `first` is the first pot whose
    // start (i x secondsPerPot) is not before the summary time, -1 when none is: then nothing is
    // shown and the total stays. Otherwise pots first..n-1 are taken off the total (they are
    // the ones already paid) and pots first-1 down to 0 are shown 0, secondsPerPot, ... apart.
    struct Restore {
        int first = -1;
        int64_t total = 0;
        std::vector<Show> shows;
    };
    static Restore restore(const std::vector<int64_t>& amounts, int secondsPerPot, int summaryTime,
                           int64_t total);
};

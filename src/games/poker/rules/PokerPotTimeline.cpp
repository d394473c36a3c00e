/*
 * Turns pot counts and amounts into a list of which pot to show after how many seconds, last pot
 * first. It keeps no state and starts no timer.
 */
#include "games/poker/rules/PokerPotTimeline.h"

#include <cstddef>

std::vector<PokerPotTimeline::Show> PokerPotTimeline::summary(int pots, int secondsPerPot) {
    std::vector<Show> out;
    for (int i = pots - 1; i >= 0; --i)
        out.push_back({i, static_cast<double>(pots - 1 - i) * static_cast<double>(secondsPerPot)});
    return out;
}

PokerPotTimeline::Restore PokerPotTimeline::restore(const std::vector<int64_t>& amounts, int secondsPerPot,
                                                    int summaryTime, int64_t total) {
    Restore out;
    out.total = total;
    const int n = static_cast<int>(amounts.size());
    for (int i = 0; i < n; ++i) {
        // With 3 seconds per pot and summary time 4, pots 0, 1 and 2 start at 0, 3 and 6, so first
        // is 2.
        if (static_cast<int64_t>(i) * secondsPerPot >= summaryTime) {
            out.first = i;
            break;
        }
    }
    if (out.first < 0) return out;
    for (int i = out.first; i < n; ++i) out.total -= amounts[static_cast<std::size_t>(i)];
    int step = 0;
    for (int i = out.first - 1; i >= 0; --i, ++step)
        out.shows.push_back({i, static_cast<double>(step) * static_cast<double>(secondsPerPot)});
    return out;
}

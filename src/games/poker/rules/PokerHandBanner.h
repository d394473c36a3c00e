#pragma once

#include <string>
#include <vector>

// What the Poker hand banner draws for one pot: the kind's image and the rank glyphs of the
// winning cards in up to three groups, one of which may be the kicker. Ranks are card id >> 2,
// 0 the ace to 12 the king; the ace counts above the king wherever a highest card is chosen.
class PokerHandBanner {
public:
    enum Kind {
        ONE_PAIR = 1,
        TWO_PAIRS,
        THREE,
        STRAIGHT,
        FLUSH,
        FULL_HOUSE,
        FOUR,
        STRAIGHT_FLUSH,
        ROYAL,
        HIGH_CARD,
        NONE
    };

    struct Layout {
        bool hidden = false;   // kind 11: no banner, no ranks
        std::string image;     // the kind's picture
        bool grouped = false;  // kinds drawn as overlapping groups (pairs, threes, fours, full house)
        std::vector<int> first, second, third;
        int kickerGroup = 0;  // 2 or 3 when that group is the kicker alone, else 0
        // Every rank drawn, in drawing order: the cards that glow.
        std::vector<int> ranks() const;
    };

    static Layout layout(int kind, const std::vector<int>& best, const std::vector<int>& kickers);
    // Ace-high order of a rank index: the ace above the king.
    static int strength(int rank) { return rank == 0 ? 13 : rank; }
    // The highest card of a list by ace-high rank, -1 for an empty list.
    static int highestCard(const std::vector<int>& ids);
    static std::string kindImage(int kind);
};

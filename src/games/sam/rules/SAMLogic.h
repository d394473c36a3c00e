#pragma once

#include "games/rules/CardSetRules.h"

// Rule core of Sam on card ids: kinds (with the sequences that wrap through the ace and the 2),
// comparisons and the penalty cards of a hand. Groups compare by number only; there are no pair runs.
class SAMLogic : public cardrules::CardSetRules {
public:
    using CardSet = cardrules::CardSet;

    // Kind codes of GetGroupKind.
    enum GroupKind : int {
        SEQUENCE = 1,     // consecutive numbers without a 2, or a wrapping A-2-3... / 2-3-4...
        SAME_NUMBER = 2,  // pair, three or four of a kind
        INVALID = 3,      // also the empty set
        SINGLE = 4,
    };

    // Special-play codes of getTypeGroupCard.
    enum SpecialPlay : int {
        PLAIN = 3,
        THREE_TWOS = 8,
        TWO_TWOS = 9,
        FOUR_OF_A_KIND = 10,
    };

    // Kind code of the set. Leaves the ids of the set in number order (a wrapping sequence 3 first,
    // its 2 last), which GetNumber and the sequence comparison depend on.
    static int GetGroupKind(CardSet& set);
    // The lowest number of a single, group or sequence (3 for a wrapping one); -1 for an invalid set.
    static int GetNumber(const CardSet& set);
    static int getTypeGroupCard(const CardSet& set);
    // 1 when sequence a beats b, 0 for a tie, -1 when it loses; both ordered highest number first.
    static int compareSequence(const CardSet& a, const CardSet& b);
    // Orders a classified set highest number first, as compareSequence takes it.
    static void sortHighestFirst(CardSet& set);
    // Penalty cards of the cards left in a hand: its 2s, then its fours of a kind.
    static CardSet GetListThoiCard(const CardSet& cards);

    // True when the set is not empty and holds only 2s.
    static bool is2Last(const CardSet& set);
    static bool HasSixPair(const CardSet& set);
    // Single: its suit; same-number group: its highest suit; else 0.
    static int GetBiggestType(const CardSet& set);
};

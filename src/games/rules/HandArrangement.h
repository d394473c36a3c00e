#pragma once

#include <vector>

#include "games/rules/CardSetRules.h"

namespace cardrules {

// The hand arrangement Tien Len and Sam share: grouped (fours, runs and pair runs together, single cards
// last) or plainly by number. Each game passes the group orders of its own rules; the collecting of
// groups and the exchange sorts that decide their exact order are the same for both.
class HandArrangement : public CardSetRules {
public:
    using GroupList = std::vector<CardSet>;
    // -1 when a goes before b, 1 otherwise.
    using GroupOrder = int (*)(const CardSet& a, const CardSet& b);

    // Ids of the hand cards with the number, in hand order.
    static CardSet GetCardNumber(const CardSet& hand, int number);
    // Numbers other than 2 held two or more times, highest first, padded with zeros to 16; empty when none.
    static std::vector<int> ArrayPair(const CardSet& hand);
    static bool CardInFour(const CardSet& hand, int number);

protected:
    // Exchange sort of whole groups: with flag true the entries are swapped when order gives 1, with
    // false when it gives -1.
    static void sortGroups(GroupList& list, GroupOrder order, bool flag);
    // Runs of three or more built upward from each place of an ascending set (2s never follow), each
    // ending on the highest suit of its top number.
    static GroupList sequenceCandidates(const CardSet& sorted);
    // Runs of three or more consecutive pairs walked from each place of an ascending set where two
    // neighbours share a number (six or more cards, even count).
    static GroupList pairRunCandidates(const CardSet& sorted);
    // Rewrites the hand in arranged order: mode 0 in groups ordered by groupOrder, mode 1 by number with
    // numberOrder; any other mode leaves it alone.
    static void arrange(CardSet& hand, int mode, GroupOrder groupOrder, GroupOrder numberOrder);
};

}  // namespace cardrules

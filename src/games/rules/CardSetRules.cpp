/*
 * Answers questions about a set of card ids, mostly by reducing each id to its number and suit,
 * and keeps no state. An id that is no card becomes -1 instead of failing, so several checks test
 * isCardId separately. Order matters to the kind checks: isRunFromFirst reads the set as it
 * stands, normally after sortForKind, foursOfAKind needs equal numbers side by side, and
 * hasSixPairs sorts its own copy.
 */
#include "games/rules/CardSetRules.h"

#include <algorithm>

namespace cardrules {

bool CardSetRules::compareCard(int a, int b) {
    const int na = cardNumber(a);
    const int nb = cardNumber(b);
    if (na != nb) return na > nb;
    // Equal ids also give true, so exchangeSort swaps them, which changes nothing.
    return cardSuit(a) >= cardSuit(b);
}

void CardSetRules::sortCards(CardSet& set, bool sort) {
    if (!sort) return;
    exchangeSort(set, [](int atP, int atI) { return compareCard(atP, atI); });
}

int CardSetRules::GetType(const CardSet& set) {
    int sum = 0;
    for (int id : set) sum += cardSuit(id);
    return sum;
}

bool CardSetRules::IsTuQuy(const CardSet& set) {
    // Without the isCardId test four face-down -1 entries would share the number -1 and pass as a
    // four.
    if (set.size() != 4 || !isCardId(set[0])) return false;
    const int first = cardNumber(set[0]);
    return std::all_of(set.begin(), set.end(), [first](int id) { return cardNumber(id) == first; });
}

bool CardSetRules::HasTuQuy(const CardSet& set) {
    for (int number = 3; number <= kNumberTwo; ++number) {
        if (GetCountCard(set, number) == 4) return true;
    }
    return false;
}

int CardSetRules::GetMaxID(const CardSet& set) {
    // For real cards id order is number order, then suit order, so the largest id is also the
    // highest card.
    return set.empty() ? -1 : *std::max_element(set.begin(), set.end());
}

int CardSetRules::GetMinID(const CardSet& set) {
    return set.empty() ? -1 : *std::min_element(set.begin(), set.end());
}

int CardSetRules::GetMaxNumber(const CardSet& set) {
    int best = -1;
    for (int id : set) best = std::max(best, cardNumber(id));
    return best;
}

int CardSetRules::GetMinNumber(const CardSet& set) {
    if (set.empty()) return -1;
    // One entry that is no card pulls the minimum down to -1.
    int best = cardNumber(set[0]);
    for (int id : set) best = std::min(best, cardNumber(id));
    return best;
}

bool CardSetRules::checkIn(int id, const CardSet& set) {
    return std::find(set.begin(), set.end(), id) != set.end();
}

bool CardSetRules::CheckDoubleCard(const CardSet& set, int id) {
    return checkIn(id, set);
}

bool CardSetRules::CheckDoubleCardNumber(const CardSet& set, int number) {
    return std::any_of(set.begin(), set.end(), [number](int id) { return cardNumber(id) == number; });
}

int CardSetRules::GetCountCard(const CardSet& set, int number) {
    if (set.empty()) return -1;
    return static_cast<int>(
        std::count_if(set.begin(), set.end(), [number](int id) { return cardNumber(id) == number; }));
}

bool CardSetRules::Has3Spade(const CardSet& set) {
    // Id 0 has number (0 >> 2) + 3 = 3 and suit 1, the spade.
    return checkIn(0, set);
}

bool CardSetRules::Has2(const CardSet& set) {
    return std::any_of(set.begin(), set.end(), isTwo);
}

bool CardSetRules::HasFour2(const CardSet&) {
    return true;
}

bool CardSetRules::HasFour3(const CardSet&) {
    return true;
}

CardSet CardSetRules::SuggestCard(const CardSet&, const CardSet&, const CardSet&) {
    return {};
}

bool CardSetRules::sortForKind(CardSet& set) {
    // Ties are not swapped with each other but can still change order: 5, 4, 0 becomes 0, 4, 5
    // when 0 and 5 trade places.
    exchangeSort(set, [](int atP, int atI) { return cardNumber(atI) < cardNumber(atP); });
    return std::all_of(set.begin(), set.end(), isCardId);
}

bool CardSetRules::isSameNumber(const CardSet& set) {
    if (set.empty()) return true;
    const int first = cardNumber(set[0]);
    return std::all_of(set.begin(), set.end(), [first](int id) { return cardNumber(id) == first; });
}

bool CardSetRules::isRunFromFirst(const CardSet& set) {
    if (set.empty()) return true;
    const int first = cardNumber(set[0]);
    for (std::size_t k = 0; k < set.size(); ++k) {
        // Ids 0, 5, 8 have numbers 3, 4, 5 and pass. An empty set passes too, so the minimum
        // length is the caller's to check.
        if (isTwo(set[k]) || cardNumber(set[k]) != first + static_cast<int>(k)) return false;
    }
    return true;
}

std::vector<CardSet> CardSetRules::foursOfAKind(const CardSet& highIdFirst) {
    std::vector<CardSet> fours;
    const CardSet& s = highIdFirst;
    auto num = [&s](std::size_t k) { return cardNumber(s[k]); };
    // Adding 3 to i, rather than taking 3 from the unsigned size, keeps sets of fewer than four
    // cards from wrapping round.
    for (std::size_t i = 0; i + 3 < s.size();) {
        if (isCardId(s[i]) && !isTwo(s[i]) && num(i + 1) == num(i) && num(i + 2) == num(i) &&
            num(i + 3) == num(i)) {
            fours.push_back(CardSet(s.begin() + i, s.begin() + i + 4));
            // Jumping past the whole four keeps a card from being counted in two of them.
            i += 4;
        } else {
            ++i;
        }
    }
    return fours;
}

bool CardSetRules::hasSixPairs(const CardSet& set) {
    const std::size_t n = set.size();
    if (n < 12) return false;
    CardSet sorted = set;
    exchangeSort(sorted, [](int atP, int atI) { return cardNumber(atI) < cardNumber(atP); });
    auto sixPairsFrom = [&sorted](std::size_t from) {
        // The last index read is from + 11, so starting at 1 needs thirteen cards. The pairs need
        // not differ in number: four equal cards count as two pairs.
        for (std::size_t k = 0; k < 6; ++k) {
            if (!isCardId(sorted[from + 2 * k]) ||
                cardNumber(sorted[from + 2 * k]) != cardNumber(sorted[from + 2 * k + 1])) {
                return false;
            }
        }
        return true;
    };
    return sixPairsFrom(0) || (n == 13 && sixPairsFrom(1));
}

}  // namespace cardrules

/*
 * Classifies and compares sets of Sam cards and finds the penalty cards and pair runs of a hand.
 * Classification sorts the set it is given, so methods with a const set work on a copy. Apart from
 * the arrangement mode, which scanGroupCardAuto flips, results depend only on the arguments.
 */
#include "games/sam/rules/SAMLogic.h"

#include <algorithm>

using cardrules::cardNumber;
using cardrules::cardSuit;
using cardrules::exchangeSort;
using cardrules::isTwo;

namespace {

constexpr int kNumberAce = 14;

int idSum(const SAMLogic::CardSet& set) {
    int sum = 0;
    for (int id : set) sum += id;
    return sum;
}

// Cards from..to-1 of a number-ordered set run 3, 4, 5 ... from the first place on.
bool runsFromThree(const SAMLogic::CardSet& set, std::size_t to) {
    for (std::size_t k = 0; k < to; ++k) {
        if (cardNumber(set[k]) != 3 + static_cast<int>(k)) return false;
    }
    return true;
}

}  // namespace

int SAMLogic::GetGroupKind(CardSet& set) {
    const std::size_t n = set.size();
    if (n == 0) return INVALID;
    // Returned before the sort, so a single card's id is not checked.
    if (n == 1) return SINGLE;
    // A face-down card (or an id out of range) makes any set of two or more invalid.
    if (!sortForKind(set)) return INVALID;
    // Tested before the runs, so a pair is settled before the rule that a run needs three cards.
    if (isSameNumber(set)) return n <= 4 ? SAME_NUMBER : INVALID;
    if (n < 3) return INVALID;
    // Sorted, A-2-3-4 is 3, 4, A, 2: the ace is next to last, so only 3, 4 must run from three.
    // For 2-3-4-5 the order is 3, 4, 5, 2 and the first three are checked.
    if (cardNumber(set[0]) == 3 && isTwo(set[n - 1])) {
        // A-2-3..., with the ace just below the 2 in number order, or 2-3-4...
        if (cardNumber(set[n - 2]) == kNumberAce) return runsFromThree(set, n - 2) ? SEQUENCE : INVALID;
        return runsFromThree(set, n - 1) ? SEQUENCE : INVALID;
    }
    return isRunFromFirst(set) ? SEQUENCE : INVALID;
}

int SAMLogic::GetNumber(const CardSet& set) {
    CardSet sorted = set;
    const int kind = GetGroupKind(sorted);
    if (kind == SEQUENCE || kind == SAME_NUMBER || kind == SINGLE) return cardNumber(sorted[0]);
    return -1;
}

int SAMLogic::getTypeGroupCard(const CardSet& set) {
    // Tested first, so a set it accepts is not classed by its number of 2s.
    if (IsTuQuy(set)) return FOUR_OF_A_KIND;
    const auto twos = std::count_if(set.begin(), set.end(), isTwo);
    if (twos == 2) return TWO_TWOS;
    if (twos == 3) return THREE_TWOS;
    return PLAIN;
}

int SAMLogic::compareSequence(const CardSet& a, const CardSet& b) {
    // An empty sequence loses to a filled one and ties with another empty one.
    if (a.empty() || b.empty()) return a.empty() ? (b.empty() ? 0 : -1) : 1;
    const bool aWraps = isTwo(a[0]);
    const bool bWraps = isTwo(b[0]);
    // With the highest number first, a leading 2 marks a wrapping run, which ranks below a run
    // without one: 5-4-3 against 2-4-3 returns 1.
    if (bWraps) {
        if (!aWraps) return 1;
        const bool aceA = a.size() > 1 && cardNumber(a[1]) == kNumberAce;
        const bool aceB = b.size() > 1 && cardNumber(b[1]) == kNumberAce;
        return aceA == aceB ? 0 : -1;
    }
    if (aWraps) return -1;
    // Only the top numbers count from here on. Lengths are not compared, so the caller must match
    // them.
    const int topA = cardNumber(a[0]);
    const int topB = cardNumber(b[0]);
    if (topA == topB) return 0;
    return topA > topB ? 1 : -1;
}

void SAMLogic::sortHighestFirst(CardSet& set) {
    exchangeSort(set, [](int atP, int atI) { return cardNumber(atI) > cardNumber(atP); });
}

SAMLogic::CardSet SAMLogic::GetListThoiCard(const CardSet& cards) {
    CardSet result;
    for (int id : cards) {
        if (isTwo(id)) result.push_back(id);
    }
    CardSet sorted = cards;
    // The copy is put in ascending id order for the search for fours; the 2s collected above keep
    // the order of the input.
    exchangeSort(sorted, [](int atP, int atI) { return atI < atP; });
    for (const CardSet& four : foursOfAKind(sorted)) result.insert(result.end(), four.begin(), four.end());
    return result;
}

bool SAMLogic::is2Last(const CardSet& set) {
    return !set.empty() && std::all_of(set.begin(), set.end(), isTwo);
}

bool SAMLogic::HasSixPair(const CardSet& set) {
    return hasSixPairs(set);
}

int SAMLogic::GetBiggestType(const CardSet& set) {
    CardSet sorted = set;
    const int kind = GetGroupKind(sorted);
    if (kind != SINGLE && kind != SAME_NUMBER) return 0;
    int best = 0;
    for (int id : sorted) best = std::max(best, cardSuit(id));
    return best;
}

int SAMLogic::compareCards(const CardSet& a, const CardSet& b) {
    if (b.empty()) return 1;
    const bool fourA = IsTuQuy(a);
    const bool fourB = IsTuQuy(b);
    if (fourA != fourB) return fourA ? -1 : 1;
    const int sumA = idSum(a);
    const int sumB = idSum(b);
    // Two fours are ordered by id sum alone. There is no result 0 in this method: a full tie gives
    // 1.
    if (fourA) return sumA < sumB ? -1 : 1;
    if (a.size() != b.size()) return a.size() > b.size() ? -1 : 1;
    if (sumA != sumB) return sumA < sumB ? -1 : 1;
    return GetType(a) < GetType(b) ? -1 : 1;
}

void SAMLogic::scanGroupCardAuto(CardSet& hand) {
    scanGroupCard(hand, CurrentArrangeMode);
    // The mode belongs to the class and not to a hand, so calls alternate between modes 0 and 1
    // whichever hand they arrange.
    CurrentArrangeMode = (CurrentArrangeMode + 1) % 2;
}

bool SAMLogic::inPairWindow(const CardSet& hand, int number, std::size_t pairs) {
    const std::vector<int> paired = ArrayPair(hand);
    // Relies on ArrayPair listing paired numbers from high to low, with 0 after the last; a window
    // that reaches a 0 ends the search.
    for (std::size_t w = 0; w + pairs <= paired.size() && paired[w + pairs - 1] != 0; ++w) {
        const int highest = paired[w];
        const int lowest = paired[w + pairs - 1];
        // For pairs of 9, 8, 7 and 5 and a window of three, 9 - 7 = 2 fits, so 7 to 9 are inside;
        // 8 - 5 = 3 does not, so 5 is outside.
        if (highest - lowest == static_cast<int>(pairs) - 1 && number >= lowest && number <= highest) {
            return true;
        }
    }
    return false;
}

bool SAMLogic::CardIn3Pair(const CardSet& hand, int number) {
    return inPairWindow(hand, number, 3);
}

bool SAMLogic::CardIn4Pair(const CardSet& hand, int number) {
    return inPairWindow(hand, number, 4);
}

bool SAMLogic::CardIn5Pair(const CardSet& hand, int number) {
    return inPairWindow(hand, number, 5);
}

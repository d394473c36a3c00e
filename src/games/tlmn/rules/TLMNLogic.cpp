/*
 * Classifies Tien Len plays and derives the figures used to compare them. `GetGroupKind` is the
 * base: the number, suit and pair-run queries each classify a copy first and then read the cards
 * in the order it left. The penalty list works differently, searching a whole sorted hand for runs
 * and fours instead of judging one play. The arrangement mode is shared by all callers, so
 * `scanGroupCardAuto` depends on the calls before it.
 */
#include "games/tlmn/rules/TLMNLogic.h"

#include <algorithm>

using cardrules::cardNumber;
using cardrules::cardSuit;
using cardrules::exchangeSort;
using cardrules::isTwo;
using cardrules::kNumberTwo;

namespace {

int idSum(const TLMNLogic::CardSet& set) {
    int sum = 0;
    for (int id : set) sum += id;
    return sum;
}

// Consecutive pairs over the whole set: 0-1, 2-3, ... each one number above the pair before, no 2.
bool isPairRun(const TLMNLogic::CardSet& set, std::size_t pairs) {
    // The set must already be in number order, because only neighbours are compared. With numbers
    // 4,4,5,5,6,6 and three pairs, k = 1 checks that the two 5s match and that 5 is one above the
    // 4 at index 1.
    if (set.size() != pairs * 2) return false;
    for (int id : set) {
        if (isTwo(id)) return false;
    }
    for (std::size_t k = 0; k < pairs; ++k) {
        if (cardNumber(set[2 * k]) != cardNumber(set[2 * k + 1])) return false;
        if (k > 0 && cardNumber(set[2 * k]) != cardNumber(set[2 * k - 1]) + 1) return false;
    }
    return true;
}

}  // namespace

// Reorders the caller's set, so pass a copy where the order matters. A lone card counts as SINGLE
// whatever its id.
int TLMNLogic::GetGroupKind(CardSet& set) {
    const std::size_t n = set.size();
    if (n == 0) return INVALID;
    if (n == 1) return SINGLE;
    // A face-down card (or an id out of range) makes any set of two or more invalid.
    if (!sortForKind(set)) return INVALID;
    if (isPairRun(set, 3)) return THREE_PAIRS;
    if (isPairRun(set, 4)) return FOUR_PAIRS;
    if (isPairRun(set, 5)) return FIVE_PAIRS;
    if (isSameNumber(set)) return n <= 4 ? SAME_NUMBER : INVALID;
    if (n < 3) return INVALID;
    return isRunFromFirst(set) ? SEQUENCE : INVALID;
}

int TLMNLogic::getTypeGroupCard(const CardSet& set) {
    CardSet copy = set;
    const int kind = GetGroupKind(copy);
    if (kind == FOUR_PAIRS || kind == FIVE_PAIRS || kind == THREE_PAIRS) return kind;
    // Fours are tested before the 2s are counted, so four 2s give FOUR_OF_A_KIND. The count below
    // looks at the whole set, and a single 2 stays PLAIN.
    if (IsTuQuy(set)) return FOUR_OF_A_KIND;
    const auto twos = std::count_if(set.begin(), set.end(), isTwo);
    if (twos == 2) return TWO_TWOS;
    if (twos == 3) return THREE_TWOS;
    return PLAIN;
}

int TLMNLogic::GetNumber(const CardSet& set) {
    CardSet sorted = set;
    switch (GetGroupKind(sorted)) {
        case SEQUENCE:
        case SAME_NUMBER:
        case SINGLE:
            return cardNumber(sorted[0]);
        case FOUR_PAIRS:
        case FIVE_PAIRS:
        case THREE_PAIRS:
            // A run of 4,4,5,5,6,6 is compared by 6, while a sequence 4,5,6 is compared by 4.
            return GetMaxNumber(sorted);
        default:
            return -1;
    }
}

int TLMNLogic::GetBiggestType(const CardSet& set) {
    if (set.empty()) return 0;
    CardSet copies = set;
    switch (GetGroupKind(copies)) {
        case SINGLE:
            return cardSuit(copies[0]);
        case SAME_NUMBER:
            // The swap test is "earlier is lower", which sorts downwards and brings the highest
            // suit to the front: a pair with suits 1 and 3 gives 3.
            exchangeSort(copies, [](int atP, int atI) { return cardSuit(atP) < cardSuit(atI); });
            return cardSuit(copies[0]);
        case SEQUENCE:
        case FOUR_PAIRS:
        case FIVE_PAIRS:
        case THREE_PAIRS:
            // Of the top number, the card the number order put first.
            exchangeSort(copies, [](int atP, int atI) { return cardNumber(atP) < cardNumber(atI); });
            return cardSuit(copies[0]);
        default:
            return 0;
    }
}

bool TLMNLogic::HasDoiThong(const CardSet& set) {
    CardSet copy = set;
    const int kind = GetGroupKind(copy);
    return kind == FOUR_PAIRS || kind == FIVE_PAIRS || kind == THREE_PAIRS;
}

// Pair runs go first, then fours, then larger groups; equal sizes are settled by the lower sum of
// ids, and equal sums by the lower sum of suits. Two fours skip straight to the id sum. An empty b
// gives 1 whatever a is.
int TLMNLogic::compareCards(const CardSet& a, const CardSet& b) {
    if (b.empty()) return 1;
    const bool runA = HasDoiThong(a);
    const bool runB = HasDoiThong(b);
    if (runA && !runB) return -1;
    if (runB && !runA) return 1;
    const bool fourA = IsTuQuy(a);
    const bool fourB = IsTuQuy(b);
    const int sumA = idSum(a);
    const int sumB = idSum(b);
    if (!fourA) {
        if (fourB) return 1;
        if (a.size() != b.size()) return a.size() > b.size() ? -1 : 1;
        if (sumA == sumB) return GetType(a) < GetType(b) ? -1 : 1;
    } else if (!fourB) {
        return -1;
    }
    return sumA < sumB ? -1 : 1;
}

TLMNLogic::CardSet TLMNLogic::GetListThoiCard(const CardSet& cards) {
    CardSet result;
    if (cards.empty()) return result;
    CardSet sorted = cards;
    exchangeSort(sorted, [](int atP, int atI) { return atI < atP; });
    const std::size_t n = sorted.size();
    auto num = [&sorted](std::size_t k) { return cardNumber(sorted[k]); };

    for (int id : cards) {
        if (isTwo(id)) result.push_back(id);
    }

    GroupList fours = foursOfAKind(sorted);

    // Runs are kept with the sorted position of their last card, which the longer runs extend from.
    struct Run {
        CardSet cards;
        std::size_t lastAt;
    };
    std::vector<Run> threePairs;
    if (n >= 6) {
        // Slides a window of six over the sorted hand. Writing the bound as j + 5 < n avoids
        // subtracting from an unsigned size.
        for (std::size_t j = 0; j + 5 < n; ++j) {
            bool noTwo = true;
            for (std::size_t k = j; k <= j + 5; ++k) noTwo = noTwo && !isTwo(sorted[k]);
            if (noTwo && num(j) == num(j + 1) && num(j + 2) == num(j + 3) && num(j + 4) == num(j + 5) &&
                num(j + 2) == num(j) + 1 && num(j + 4) == num(j + 3) + 1) {
                threePairs.push_back({CardSet(sorted.begin() + j, sorted.begin() + j + 6), j + 5});
            }
        }
    }
    // Adds the two cards right after the run if both are one number higher and neither is a 2. A
    // run of 4,4,5,5,6,6 with lastAt 5 looks at positions 6 and 7; two 7s there make a four-pair
    // run with lastAt 7.
    auto extend = [&](const Run& run, Run& longer) {
        const std::size_t j = run.lastAt;
        if (j + 2 >= n || isTwo(sorted[j + 1]) || isTwo(sorted[j + 2])) return false;
        if (num(j + 1) != num(j) + 1 || num(j + 2) != num(j) + 1) return false;
        longer.cards = run.cards;
        longer.cards.push_back(sorted[j + 1]);
        longer.cards.push_back(sorted[j + 2]);
        longer.lastAt = j + 2;
        return true;
    };
    std::vector<Run> fourPairs;
    if (n >= 8) {
        for (const Run& run : threePairs) {
            Run longer;
            if (extend(run, longer)) fourPairs.push_back(longer);
        }
    }
    Run fivePairs;
    bool hasFivePairs = false;
    if (n >= 10) {
        for (const Run& run : fourPairs) {
            Run longer;
            if (extend(run, longer)) {
                // Six consecutive pairs contain two five-pair runs; the later, higher one replaces
                // the first.
                fivePairs = longer;
                hasFivePairs = true;
            }
        }
    }

    // Only the longest length of run found is kept, because the shorter ones lie inside it: eight
    // cards of four pairs also hold two three-pair runs, which would list cards twice. Any pair
    // run also drops the fours, but the 2s already in the result stay.
    if (hasFivePairs) {
        threePairs.clear();
        fourPairs.clear();
        fours.clear();
    } else if (!fourPairs.empty()) {
        threePairs.clear();
        fours.clear();
    } else if (!threePairs.empty()) {
        fours.clear();
    }

    if (hasFivePairs) result.insert(result.end(), fivePairs.cards.begin(), fivePairs.cards.end());
    for (const Run& run : fourPairs) result.insert(result.end(), run.cards.begin(), run.cards.end());
    for (const Run& run : threePairs) result.insert(result.end(), run.cards.begin(), run.cards.end());
    for (const CardSet& four : fours) result.insert(result.end(), four.begin(), four.end());
    return result;
}

// The hand is arranged before the mode flips, so two calls in a row give the two different
// arrangements.
void TLMNLogic::scanGroupCardAuto(CardSet& hand) {
    scanGroupCard(hand, CurrentArrangeMode);
    CurrentArrangeMode = CurrentArrangeMode == 0 ? 1 : 0;
}

bool TLMNLogic::HasSixPair(const CardSet& set) {
    const std::size_t n = set.size();
    // Six pairs need twelve cards; thirteen allows for one card left over.
    if (n != 12 && n != 13) return false;
    return hasSixPairs(set);
}

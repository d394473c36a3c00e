/*
 * Answers basic questions about a set of card ids: order, extremes, membership and counts. Apart
 * from `sortCards`, which reorders its argument, the functions only read the set, and none needs
 * it sorted. Callers must tell ids from numbers, as both are plain ints.
 */
#include "games/tlmn/rules/CardSetRules.h"

#include <algorithm>

namespace cardrules {

namespace {

bool isTwo(int id) {
    return cardNumber(id) == kNumberTwo;
}

}  // namespace

// Equal cards also give true, so this is not a strict order and must not be handed to `std::sort`.
bool CardSetRules::compareCard(int a, int b) {
    const int na = cardNumber(a);
    const int nb = cardNumber(b);
    if (na != nb) return na > nb;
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
    // Checking the first id is enough to keep out four equal invalid ids, which would otherwise
    // share one number.
    if (set.size() != 4 || !isCardId(set[0])) return false;
    const int first = cardNumber(set[0]);
    return std::all_of(set.begin(), set.end(), [first](int id) { return cardNumber(id) == first; });
}

int CardSetRules::GetMaxID(const CardSet& set) {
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

// Starts from the first card rather than -1, which would win every comparison.
int CardSetRules::GetMinNumber(const CardSet& set) {
    if (set.empty()) return -1;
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

// An empty set gives -1, not 0, so test for a count above zero rather than a non-zero one.
int CardSetRules::GetCountCard(const CardSet& set, int number) {
    if (set.empty()) return -1;
    return static_cast<int>(
        std::count_if(set.begin(), set.end(), [number](int id) { return cardNumber(id) == number; }));
}

bool CardSetRules::Has3Spade(const CardSet& set) {
    return checkIn(0, set);
}

bool CardSetRules::Has2(const CardSet& set) {
    return std::any_of(set.begin(), set.end(), isTwo);
}

}  // namespace cardrules

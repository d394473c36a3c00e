/*
 * Rates a poker hand by trying each choice of five from the given cards and keeping the one that
 * beats the others. PokerHandRank::of builds the choices, and rankFive turns each into a score
 * that starts with the category and goes on with the values that break ties.
 */
#include "PokerHandRank.h"

#include <algorithm>
#include <array>
#include <map>

namespace devserver {
namespace {

// Ace high: 2 is 2, the king 13, the ace 14.
int value(int id) {
    // The rank sits above the two suit bits: id 0 gives rank 0 and so 14, id 4 gives 2, and id 51
    // gives 13.
    const int rank = id >> 2;
    return rank == 0 ? 14 : rank + 1;
}

// Category order: high card 0 .. straight flush 8.
constexpr int kKindOfCategory[] = {10, 1, 2, 3, 4, 5, 6, 7, 8};

PokerHandRank rankFive(const std::vector<int>& five) {
    std::vector<int> cards(five);
    std::sort(cards.begin(), cards.end(),
              [](int a, int b) { return value(a) > value(b) || (value(a) == value(b) && a > b); });
    std::map<int, int> counts;
    for (int id : cards) ++counts[value(id)];
    const bool flush =
        std::all_of(cards.begin(), cards.end(), [&](int id) { return (id & 3) == (cards[0] & 3); });
    int straightTop = 0;
    if (counts.size() == 5) {
        if (value(cards[0]) - value(cards[4]) == 4) straightTop = value(cards[0]);
        // The wheel: ace, 2, 3, 4, 5 with the five on top.
        if (value(cards[0]) == 14 && value(cards[1]) == 5) {
            straightTop = 5;
            // Moves the ace to the end, so that best reads 5, 4, 3, 2, ace.
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        }
    }
    // Groups by size, then by value: the made group first.
    std::vector<std::pair<int, int>> groups;  // (count, value)
    // Count comes before value in the sort: K K 7 7 A gives (2,13), (2,7), (1,14) and the score 2,
    // 13, 7, 14.
    for (const auto& [v, n] : counts) groups.emplace_back(n, v);
    std::sort(groups.begin(), groups.end(), std::greater<>());
    int category = 0;
    if (straightTop && flush)
        category = 8;
    else if (groups[0].first == 4)
        category = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straightTop)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;

    PokerHandRank r;
    r.kind = kKindOfCategory[category];
    if (category == 8 && straightTop == 14) r.kind = 9;
    r.score.push_back(category);
    // The top value alone separates straights of one category, so no kickers are listed.
    if (straightTop) {
        r.score.push_back(straightTop);
        r.best = cards;
        return r;
    }
    for (const auto& g : groups) r.score.push_back(g.second);
    for (const auto& g : groups)
        for (int id : cards)
            if (value(id) == g.second) {
                r.best.push_back(id);
                // Cards outside the made group are the kickers.
                if (g.first == 1 && category != 0 && category != 5) r.kickers.push_back(id);
            }
    return r;
}

}  // namespace

// Fewer than five cards return the score {-1}, which no rankFive result has. Seven cards mean 128
// masks, 21 of them with five bits set; the shift needs n below 32.
PokerHandRank PokerHandRank::of(const std::vector<int>& cards) {
    PokerHandRank best;
    best.score = {-1};
    const size_t n = cards.size();
    if (n < 5) return best;
    // Every five of the cards: a mask with five bits set.
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != 5) continue;
        std::vector<int> five;
        for (size_t i = 0; i < n; ++i)
            if (mask & (1u << i)) five.push_back(cards[i]);
        const PokerHandRank r = rankFive(five);
        if (r.beats(best)) best = r;
    }
    return best;
}

}  // namespace devserver

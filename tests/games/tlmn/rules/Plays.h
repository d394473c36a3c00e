#pragma once

#include <vector>

#include "games/rules/CardId.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "games/tlmn/rules/TLMNRule.h"

// Plays of a Tien Len or Sam hand built by shape, and what beats what in Tien Len told by shape, to
// hold the rules against. The benchmark of the rules walks the same plays.
namespace cardplays {

using cardrules::cardNumber;
using cardrules::CardSet;

inline std::vector<CardSet> byNumber(const CardSet& hand) {
    std::vector<CardSet> cardsOf(16);
    for (int id : hand) {
        if (cardrules::isCardId(id)) cardsOf[cardNumber(id)].push_back(id);
    }
    return cardsOf;
}

// All ways to take `count` cards of `from`, each in ascending position order.
inline std::vector<CardSet> choose(const CardSet& from, std::size_t count) {
    std::vector<CardSet> result;
    const unsigned n = static_cast<unsigned>(from.size());
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (static_cast<std::size_t>(__builtin_popcount(mask)) != count) continue;
        CardSet pick;
        for (unsigned i = 0; i < n; ++i) {
            if (mask & (1u << i)) pick.push_back(from[i]);
        }
        result.push_back(pick);
    }
    return result;
}

inline std::vector<int> numbersFrom(int low, int high) {
    std::vector<int> numbers;
    for (int n = low; n <= high; ++n) numbers.push_back(n);
    return numbers;
}

// Every way to take `per` cards of each of the numbers in turn: sequences (per 1), pair runs (per 2).
inline void appendRuns(const std::vector<CardSet>& cardsOf, const std::vector<int>& numbers, std::size_t per,
                       std::vector<CardSet>& out) {
    std::vector<CardSet> partial{CardSet{}};
    for (int number : numbers) {
        std::vector<CardSet> next;
        for (const CardSet& head : partial) {
            for (const CardSet& pick : choose(cardsOf[number], per)) {
                CardSet grown = head;
                grown.insert(grown.end(), pick.begin(), pick.end());
                next.push_back(grown);
            }
        }
        partial.swap(next);
    }
    out.insert(out.end(), partial.begin(), partial.end());
}

// Singles and groups of one number.
inline void appendGroups(const std::vector<CardSet>& cardsOf, std::vector<CardSet>& plays) {
    for (int number = 3; number <= 15; ++number) {
        for (std::size_t count = 1; count <= 4; ++count) {
            for (const CardSet& pick : choose(cardsOf[number], count)) plays.push_back(pick);
        }
    }
}

// Every valid Tien Len play of the hand: singles, groups, sequences without a 2, runs of 3 to 5 pairs.
inline std::vector<CardSet> tienLenPlays(const CardSet& hand) {
    const std::vector<CardSet> cardsOf = byNumber(hand);
    std::vector<CardSet> plays;
    appendGroups(cardsOf, plays);
    for (int low = 3; low <= 14; ++low) {
        for (int high = low + 2; high <= 14; ++high) appendRuns(cardsOf, numbersFrom(low, high), 1, plays);
        for (int pairs = 3; pairs <= 5 && low + pairs - 1 <= 14; ++pairs) {
            appendRuns(cardsOf, numbersFrom(low, low + pairs - 1), 2, plays);
        }
    }
    return plays;
}

// Every valid Sam play of the hand: singles, groups, sequences 3..A and the ones wrapping A-2-3...
// and 2-3-4...
inline std::vector<CardSet> samPlays(const CardSet& hand) {
    const std::vector<CardSet> cardsOf = byNumber(hand);
    std::vector<CardSet> plays;
    appendGroups(cardsOf, plays);
    for (int low = 3; low <= 14; ++low) {
        for (int high = low + 2; high <= 14; ++high) appendRuns(cardsOf, numbersFrom(low, high), 1, plays);
    }
    for (int high = 3; high <= 13; ++high) {
        std::vector<int> aceTwo{14, 15};
        std::vector<int> two{15};
        for (int n = 3; n <= high; ++n) {
            aceTwo.push_back(n);
            two.push_back(n);
        }
        appendRuns(cardsOf, aceTwo, 1, plays);
        if (high >= 4) appendRuns(cardsOf, two, 1, plays);
    }
    return plays;
}

enum Shape { NONE, SINGLE, GROUP, SEQUENCE, PAIR_RUN };

// The Tien Len shape of a play.
inline Shape shapeOf(const CardSet& play) {
    CardSet copy = play;
    switch (TLMNLogic::GetGroupKind(copy)) {
        case TLMNLogic::SINGLE:
            return SINGLE;
        case TLMNLogic::SAME_NUMBER:
            return GROUP;
        case TLMNLogic::SEQUENCE:
            return SEQUENCE;
        case TLMNLogic::THREE_PAIRS:
        case TLMNLogic::FOUR_PAIRS:
        case TLMNLogic::FIVE_PAIRS:
            return PAIR_RUN;
        default:
            return NONE;
    }
}

// What the Tien Len check must answer, told by shape: 0 refused, ALLOWED, or CUT_TWO.
inline int tienLenBeats(const CardSet& last, const CardSet& play) {
    const Shape s = shapeOf(play);
    if (s == NONE) return 0;
    if (last.empty()) return TLMNRule::ALLOWED;
    const Shape l = shapeOf(last);
    const int nS = TLMNLogic::GetNumber(play);
    const int nL = TLMNLogic::GetNumber(last);
    const bool stronger =
        nS > nL || (nS == nL && TLMNLogic::GetBiggestType(play) >= TLMNLogic::GetBiggestType(last));
    const bool sameShape = s == l && play.size() == last.size();
    const bool lastSingleTwo = l == SINGLE && nL == 15;
    const bool lastPairOfTwos = l == GROUP && last.size() == 2 && nL == 15;
    const bool lastThreeTwos = l == GROUP && last.size() == 3 && nL == 15;
    const bool lastFour = l == GROUP && last.size() == 4;
    const bool lastThreePairs = l == PAIR_RUN && last.size() == 6;
    const int yes = TLMNRule::ALLOWED;

    if (s == PAIR_RUN && play.size() == 10) return lastThreeTwos ? 0 : yes;
    if (s == PAIR_RUN && play.size() == 8) {
        if (lastSingleTwo || lastPairOfTwos || lastThreePairs || lastFour) return yes;
        return sameShape && stronger ? yes : 0;
    }
    if (s == PAIR_RUN) return lastSingleTwo || (sameShape && stronger) ? yes : 0;
    if (s == GROUP && play.size() == 4) {
        if (lastSingleTwo || lastPairOfTwos) return TLMNRule::CUT_TWO;
        if (lastThreePairs) return yes;
    }
    return sameShape && stronger ? yes : 0;
}

}  // namespace cardplays

/*
 * Picks a bot's cards in two steps: candidates lists the shapes a hand can form, then choosePlay
 * keeps those TLMNRule accepts and takes one by a fixed preference. Nothing is stored between
 * calls and no random draw is made. The choice is greedy: it looks neither at the other seats nor
 * at what the remaining cards could still form.
 */
#include "TienLenBot.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "games/tlmn/rules/TLMNLogic.h"
#include "games/tlmn/rules/TLMNRule.h"

namespace devserver {
namespace {

using cardrules::CardSet;

constexpr int kLowestNumber = 3;
constexpr int kAce = 14;

// Ids of each number (3..15), ascending.
std::array<CardSet, 16> byNumber(const CardSet& hand) {
    std::array<CardSet, 16> out;
    for (int id : hand)
        if (cardrules::isCardId(id)) out[static_cast<size_t>(cardrules::cardNumber(id))].push_back(id);
    for (auto& ids : out) std::sort(ids.begin(), ids.end());
    return out;
}

// Every k-card choice among at most four cards.
std::vector<CardSet> choose(const CardSet& ids, size_t k) {
    std::vector<CardSet> out;
    const unsigned n = static_cast<unsigned>(ids.size());
    // Each bit of mask stands for one card, and k set bits make a pick: three cards with k = 2
    // give masks 011, 101 and 110.
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (static_cast<size_t>(__builtin_popcount(mask)) != k) continue;
        CardSet pick;
        for (unsigned i = 0; i < n; ++i)
            if (mask & (1u << i)) pick.push_back(ids[i]);
        out.push_back(pick);
    }
    return out;
}

// Runs of `width` cards per number from `start` to `top`: the lowest cards below the top, and each
// choice at the top, whose suit breaks ties.
void addRuns(const std::array<CardSet, 16>& numbers, size_t width, size_t minLength,
             std::vector<CardSet>& out) {
    for (int start = kLowestNumber; start <= kAce; ++start) {
        CardSet base;
        for (int top = start; top <= kAce; ++top) {
            const CardSet& ids = numbers[static_cast<size_t>(top)];
            // A gap here rules out every longer run from this start too.
            if (ids.size() < width) break;
            const size_t length = static_cast<size_t>(top - start + 1);
            // Pair runs stop at five numbers, the longest that isBomb names; single runs can reach
            // from 3 to the ace.
            if (length >= minLength && (width == 1 || length <= 5)) {
                for (const CardSet& last : choose(ids, width)) {
                    CardSet run = base;
                    run.insert(run.end(), last.begin(), last.end());
                    out.push_back(run);
                }
            }
            // Extended only after the runs ending at this top are made, so base holds just the
            // cards below the next top. With 3, 4 and two 5s, both runs share the 3 and 4 and
            // differ in the 5.
            base.insert(base.end(), ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(width));
        }
    }
}

int idSum(const CardSet& set) {
    return std::accumulate(set.begin(), set.end(), 0);
}

// Lower plays first: by the number the rules compare, then the suit that breaks ties.
auto strength(const CardSet& set) {
    return std::make_tuple(TLMNLogic::GetNumber(set), TLMNLogic::GetBiggestType(set), idSum(set));
}

}  // namespace

std::vector<CardSet> TienLenBot::candidates(const CardSet& hand) {
    const auto numbers = byNumber(hand);
    std::vector<CardSet> out;
    for (const CardSet& ids : numbers) {
        for (size_t k = 1; k <= ids.size(); ++k) {
            auto groups = choose(ids, k);
            out.insert(out.end(), groups.begin(), groups.end());
        }
    }
    addRuns(numbers, 1, 3, out);
    addRuns(numbers, 2, 3, out);
    return out;
}

bool TienLenBot::isBomb(const CardSet& set) {
    CardSet copy = set;
    const int kind = TLMNLogic::GetGroupKind(copy);
    return kind == TLMNLogic::THREE_PAIRS || kind == TLMNLogic::FOUR_PAIRS || kind == TLMNLogic::FIVE_PAIRS ||
           TLMNLogic::IsTuQuy(set);
}

bool TienLenBot::isTwos(const CardSet& set) {
    // all_of is true for an empty range, hence the separate check.
    return !set.empty() && std::all_of(set.begin(), set.end(), [](int id) { return cardrules::isTwo(id); });
}

CardSet TienLenBot::choosePlay(const CardSet& hand, const CardSet& lastPlay) {
    std::vector<CardSet> legal;
    for (const CardSet& c : candidates(hand)) {
        const int code = TLMNRule::CheckValidCard(lastPlay, c);
        if (code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO) legal.push_back(c);
    }
    if (legal.empty()) return {};

    if (lastPlay.empty()) {
        const int lowest = *std::min_element(hand.begin(), hand.end());
        const CardSet* best = nullptr;
        for (const CardSet& c : legal) {
            if (std::find(c.begin(), c.end(), lowest) == c.end()) continue;
            // Size comes first, then weakness: from 3, 4 and two 5s this leads a three-card run
            // with the weaker 5, not the lone 3. Bombs are not held back when leading.
            if (!best || c.size() > best->size() ||
                (c.size() == best->size() && strength(c) < strength(*best)))
                best = &c;
        }
        return best ? *best : legal.front();
    }

    const bool onlyBombs = std::all_of(legal.begin(), legal.end(), isBomb);
    const CardSet* best = nullptr;
    for (const CardSet& c : legal) {
        if (!onlyBombs && isBomb(c)) continue;
        if (!best || strength(c) < strength(*best)) best = &c;
    }
    // best is set by now: legal is not empty, and unless all of it is bombs the loop meets at
    // least one set it does not skip.
    return *best;
}

}  // namespace devserver

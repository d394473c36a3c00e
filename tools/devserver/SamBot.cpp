#include "SamBot.h"

#include <algorithm>
#include <vector>

#include "TienLenBot.h"
#include "games/sam/rules/SAMRule.h"

namespace devserver {

using cardrules::CardSet;

namespace {

// Sets compare by size first when leading; otherwise by their highest card.
int top(const CardSet& set) {
    return *std::max_element(set.begin(), set.end());
}

}  // namespace

CardSet SamBot::choosePlay(const CardSet& hand, const CardSet& lastPlay) {
    if (hand.empty()) return {};
    std::vector<CardSet> legal;
    for (const CardSet& c : TienLenBot::candidates(hand)) {
        const int code = SAMRule::CheckValidCard(lastPlay, c, hand);
        if (code == SAMRule::ALLOWED || code == SAMRule::CUT_TWO) legal.push_back(c);
    }
    const int lowest = *std::min_element(hand.begin(), hand.end());
    if (lastPlay.empty()) {
        const CardSet* best = nullptr;
        for (const CardSet& c : legal) {
            if (std::find(c.begin(), c.end(), lowest) == c.end()) continue;
            if (!best || c.size() > best->size()) best = &c;
        }
        if (best) return *best;
        // Only 2s would be left after any lead: the lowest card goes all the same.
        return legal.empty() ? CardSet{lowest} : legal.front();
    }
    const CardSet* best = nullptr;
    for (const CardSet& c : legal)
        if (!best || top(c) < top(*best)) best = &c;
    return best ? *best : CardSet{};
}

}  // namespace devserver

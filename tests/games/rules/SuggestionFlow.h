#pragma once

#include <algorithm>
#include <cstddef>
#include <random>

#include "games/rules/CardId.h"

// How the own hand uses a game's touch suggestion, for the Tien Len and Sam tests alike.
namespace suggestionflow {

using cardrules::CardSet;

// The selection after the hand asks for a suggestion, as the own hand does after each new card.
template <typename Logic>
CardSet selectionAfter(const CardSet& last, const CardSet& selected, const CardSet& hand) {
    if (last.size() == 1 && selected.size() == 1) return selected;
    const CardSet added =
        last.empty() ? Logic::CheckGroup(last, selected, hand) : Logic::OnTurnPlay(last, selected, hand);
    CardSet selection = selected;
    for (int id : added) {
        if (Logic::checkIn(id, hand) && !Logic::checkIn(id, selection)) selection.push_back(id);
    }
    return selection;
}

struct SuggestRow {
    const char* hand;
    const char* last;
    const char* selected;
    const char* selection;  // the cards selected afterwards, in any order
};

// A random partial selection of the hand.
inline CardSet touch(std::mt19937& rng, const CardSet& hand, std::size_t count) {
    CardSet shuffled = hand;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    return CardSet(shuffled.begin(), shuffled.begin() + count);
}

}  // namespace suggestionflow

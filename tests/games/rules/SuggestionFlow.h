#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>

#include "games/rules/CardId.h"
#include "games/tlmn/rules/CardNames.h"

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

// Each row's selection after the suggestion, in any order.
template <typename Logic, std::size_t N>
void expectSuggestions(const SuggestRow (&rows)[N]) {
    using cardnames::cards;
    using cardnames::names;
    using cardnames::sorted;
    for (const SuggestRow& row : rows) {
        const CardSet after = selectionAfter<Logic>(cards(row.last), cards(row.selected), cards(row.hand));
        EXPECT_EQ(names(sorted(after)), names(sorted(cards(row.selection))))
            << row.selected << " on '" << row.last << "' from " << row.hand;
    }
}

struct ArrangeRow {
    const char* hand;
    int mode;
    const char* arranged;
};

// Each row's hand as the arrangement of its mode leaves it.
template <typename Logic, std::size_t N>
void expectArrangements(const ArrangeRow (&rows)[N]) {
    for (const ArrangeRow& row : rows) {
        CardSet hand = cardnames::cards(row.hand);
        Logic::scanGroupCard(hand, row.mode);
        EXPECT_EQ(cardnames::names(hand), row.arranged) << row.hand << " mode " << row.mode;
    }
}

// A random partial selection of the hand.
inline CardSet touch(std::mt19937& rng, const CardSet& hand, std::size_t count) {
    CardSet shuffled = hand;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    return CardSet(shuffled.begin(), shuffled.begin() + count);
}

}  // namespace suggestionflow

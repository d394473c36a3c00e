#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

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

// Suggestions over seeded random turns: 400 rounds of two hands of handSize, up to 20 of the
// plays the second hand can make (plays), shuffled, and the empty table too when withLead; one
// to three touched cards of the first hand on each. A suggestion only adds, after the cards
// already selected; checkMade(last, after) sees each one that added something.
template <typename Logic, class Plays, class Check>
void forEachSuggestion(std::mt19937& rng, int handSize, Plays plays, bool withLead, Check checkMade) {
    for (int round = 0; round < 400; ++round) {
        const std::vector<CardSet> hands = cardnames::deal(rng, 2, handSize);
        const CardSet& hand = hands[0];
        std::vector<CardSet> lasts = plays(hands[1]);
        std::shuffle(lasts.begin(), lasts.end(), rng);
        lasts.resize(std::min<std::size_t>(lasts.size(), 20));
        if (withLead) lasts.push_back({});
        for (CardSet last : lasts) {
            std::shuffle(last.begin(), last.end(), rng);
            for (std::size_t count = 1; count <= 3; ++count) {
                const CardSet selected = touch(rng, hand, count);
                const CardSet after = selectionAfter<Logic>(last, selected, hand);
                ASSERT_TRUE(std::equal(selected.begin(), selected.end(), after.begin()));
                if (after.size() == selected.size()) continue;
                checkMade(last, after);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

// Seeded odd input over 3000 rounds: up to four entries on the table, three selected and
// handCap - 1 in the hand, each an id from -3 to 60 (face-down, out of range and repeated ones
// among them); check(round, last, selected, hand) sees each round.
template <class Check>
void forEachOddInput(int handCap, Check check) {
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> anyId(-3, 60);
    for (int round = 0; round < 3000; ++round) {
        CardSet last, selected, hand;
        for (int i = round % 5; i > 0; --i) last.push_back(anyId(rng));
        for (int i = round % 4; i > 0; --i) selected.push_back(anyId(rng));
        for (int i = round % handCap; i > 0; --i) hand.push_back(anyId(rng));
        check(round, last, selected, hand);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace suggestionflow

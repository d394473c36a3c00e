#pragma once

#include <cstddef>
#include <vector>

#include "games/rules/CardId.h"

namespace cardrules {

// What Tien Len and Sam ask of a card set in the same way; each game's logic class inherits these,
// so they are called as TLMNLogic::GetMaxID or SAMLogic::GetMaxID alike.
class CardSetRules {
public:
    // True when a is not lower than b (number first, then suit).
    static bool compareCard(int a, int b);
    // Ascending by number then suit; does nothing when sort is false.
    static void sortCards(CardSet& set, bool sort = true);
    // Sum of the suits.
    static int GetType(const CardSet& set);
    static bool IsTuQuy(const CardSet& set);
    // True when some number is held four times.
    static bool HasTuQuy(const CardSet& set);

    static int GetMaxID(const CardSet& set);
    static int GetMinID(const CardSet& set);
    static int GetMaxNumber(const CardSet& set);
    static int GetMinNumber(const CardSet& set);
    static bool checkIn(int id, const CardSet& set);
    static bool CheckDoubleCard(const CardSet& set, int id);
    static bool CheckDoubleCardNumber(const CardSet& set, int number);
    // How many cards have the number; -1 for an empty set.
    static int GetCountCard(const CardSet& set, int number);
    static bool Has3Spade(const CardSet& set);
    static bool Has2(const CardSet& set);
    // Unfinished checks no play asks: both answer true whatever the set holds.
    static bool HasFour2(const CardSet& set);
    static bool HasFour3(const CardSet& set);
    // A suggestion no hand asks for: always nothing to add.
    static CardSet SuggestCard(const CardSet& lastPlay, const CardSet& selected, const CardSet& hand);

protected:
    // Pieces of classification both games use the same way.
    // Orders the set by number with the sort the kinds depend on; false when any entry is no card.
    static bool sortForKind(CardSet& set);
    static bool isSameNumber(const CardSet& set);
    // Each card one number above the one before it, from the first on, and no 2.
    static bool isRunFromFirst(const CardSet& set);
    // The fours of a kind other than 2s, scanning a set sorted highest id first.
    static std::vector<CardSet> foursOfAKind(const CardSet& highIdFirst);
    // Six pairs among 12 or 13 cards: the first twelve in number order, or the last twelve of thirteen.
    static bool hasSixPairs(const CardSet& set);
};

}  // namespace cardrules

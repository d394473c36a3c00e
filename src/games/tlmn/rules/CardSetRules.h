#pragma once

#include "games/tlmn/rules/CardId.h"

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
};

}  // namespace cardrules

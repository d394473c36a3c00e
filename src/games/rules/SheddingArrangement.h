#pragma once

#include "games/rules/HandArrangement.h"

namespace cardrules {

// The arrangement calls Tien Len and Sam answer alike, each over its own orders: Game gives
// compareCards (the grouped order) and GetNumber (the number a group is compared by).
template <class Game>
class SheddingArrangement : public HandArrangement {
public:
    // 0 arranges in groups, 1 by number; the next scanGroupCardAuto uses it and flips it.
    static inline int CurrentArrangeMode = 0;

    // -1 when a's number is lower, or equal with a lower suit sum, else 1.
    static int compareGroupCardsByNumber(const CardSet& a, const CardSet& b) {
        const int na = Game::GetNumber(a);
        const int nb = Game::GetNumber(b);
        if (na == nb) return GetType(a) < GetType(b) ? -1 : 1;
        return na < nb ? -1 : 1;
    }
    static void sortGroupCards(GroupList& list, bool flag = true) {
        sortGroups(list, Game::compareCards, flag);
    }
    static void sortGroupCardsByNumber(GroupList& list, bool flag = true) {
        sortGroups(list, compareGroupCardsByNumber, flag);
    }

    // Rewrites the hand in arranged order: mode 0 in groups, mode 1 by number.
    static void scanGroupCard(CardSet& hand, int mode) {
        arrange(hand, mode, Game::compareCards, compareGroupCardsByNumber);
    }
    // The grouped arrangement, after which the next automatic one is by number.
    static void scanGroupCardNormal(CardSet& hand) {
        CurrentArrangeMode = 0;
        Game::scanGroupCardAuto(hand);
    }
};

}  // namespace cardrules

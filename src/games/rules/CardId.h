#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Card ids shared by the Tien Len and Sam rules: 0..51, rank = id >> 2, suit = id & 3.
// Any other value (the face-down -1, or an id a peer got wrong) is no card.
namespace cardrules {

// An ordered list of card ids. The rules reorder these values, never the sprites that show them.
using CardSet = std::vector<int>;

constexpr int kNumberTwo = 15;

inline bool isCardId(int id) {
    return id >= 0 && id <= 51;
}

// 3..10, 11 jack, 12 queen, 13 king, 14 ace, 15 the 2; -1 for no card.
inline int cardNumber(int id) {
    return isCardId(id) ? (id >> 2) + 3 : -1;
}

// 1 spade, 2 club, 3 diamond, 4 heart; -1 for no card.
inline int cardSuit(int id) {
    return isCardId(id) ? (id & 3) + 1 : -1;
}

inline bool isTwo(int id) {
    return cardNumber(id) == kNumberTwo;
}

// True when every id is a card and none comes twice: a hand a peer may send.
inline bool isCardHand(const CardSet& ids) {
    bool seen[52] = {};
    for (int id : ids) {
        if (!isCardId(id) || seen[id]) return false;
        seen[id] = true;
    }
    return true;
}

// The in-place exchange sort every rule sorts with: for each position p and each later position i the
// two entries are swapped when outOfOrder(v[p], v[i]) holds. It is not stable, and the order it leaves
// among ties decides which card breaks a tie, so no other sort may stand in for it.
template <typename T, typename OutOfOrder>
void exchangeSort(std::vector<T>& v, OutOfOrder outOfOrder) {
    for (std::size_t p = 0; p + 1 < v.size(); ++p) {
        for (std::size_t i = p + 1; i < v.size(); ++i) {
            if (outOfOrder(v[p], v[i])) std::swap(v[p], v[i]);
        }
    }
}

}  // namespace cardrules

#pragma once

#include <vector>

// The Lieng test layout, in that game's three ints per card (rank, value, suit), then the
// player's own user id.
class LiengConfigCard : public std::vector<int> {
public:
    // Layout 1 only; any other number leaves the list empty.
    void getConfigCards(int n);
};

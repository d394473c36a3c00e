#pragma once

#include <cstdint>

// The receiver's own chips at an open Poker table; the mini-games keep them out of the gold
// they let the player bet. 0 while no table is open.
class PokerData {
public:
    static int64_t pokerGold;
};

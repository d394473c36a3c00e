#pragma once

#include <cstdint>

// A door's score of its three cards, and whether it beat the house.
struct st_BCNHSlotScore {
    int score = 0;
    bool win = false;
};

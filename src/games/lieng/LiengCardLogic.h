#pragma once

#include <cstdint>

// A Lieng card as the packets carry it: three ints.
struct LiengCardLogic {
    int32_t id = 0;     // rank 1 to 13, the ace first; 0 face down
    int32_t value = 0;  // kept, not shown
    int32_t suit = 0;   // 1 spade, 2 club, 3 heart, 4 diamond

    bool isFaceDown() const { return id == 0; }
    // A rank or suit outside its range is no card: it is shown face down.
    static bool isCard(int32_t id, int32_t suit) { return id >= 1 && id <= 13 && suit >= 1 && suit <= 4; }
};

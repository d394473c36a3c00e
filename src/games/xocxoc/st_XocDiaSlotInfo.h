#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The xoc dia door codes and what a result byte means: four coins, red or black face up.
struct st_XocDiaSlotInfo {
    enum Door {
        CUA_4_DO = 0,   // four red
        CUA_4_DEN = 1,  // four black
        CUA_3_DO = 2,   // three red, one black
        CUA_3_DEN = 3,  // three black, one red
        CUA_2_2 = 4,    // two of each
        CUA_CHAN = 5,   // an even number of red
        CUA_LE = 6,     // an odd number of red
    };
    static constexpr int kRedFace = 2;
    static constexpr int kBlackFace = 1;
    static constexpr int kCoins = 4;

    // "CUA_4_DO" .. "CUA_LE" for 0 to 6, "UNKNOWN" otherwise.
    static const char* getSlotName(int code);
    // The big door (5 or 6) that a small door or result belongs to; -1 for any other value.
    static int XDgetCuaDai(int code);
    // Red coins of a result byte 0 to 4; -1 for any other value.
    static int redCoins(int result);
    // The doors that win on a result: the small door (not 4, which the table lacks), then its big
    // door. None for a result outside 0 to 4.
    static std::vector<int> winningDoors(int result);
    // The four coins in place order, red placed where `draw` (a non-negative random value, taken
    // modulo the free places) puts them. None for a result outside 0 to 4.
    static std::vector<int> bowlCoins(int result, const std::function<long()>& draw);
};

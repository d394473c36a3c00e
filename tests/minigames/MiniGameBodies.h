#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/dispatcher/BodyBuilder.h"

namespace disptest {

// Gold past 32 bits, so a narrowed read shows.
constexpr int64_t kBig = 5000000000LL;

// 8720: spin 321 at bet 1000, type 7, kBig won, five cards, "Tứ quý".
inline std::vector<char> miniPokerRoll() {
    return Body(8720)
        .intv(1000)
        .byte(7)
        .longv(kBig)
        .byte(1)
        .byteList({0, 4, 8, 12, 51})
        .intv(321)
        .str("Tứ quý");
}

}  // namespace disptest

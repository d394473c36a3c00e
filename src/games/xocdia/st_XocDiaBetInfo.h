#pragma once

#include <cstdint>

// A chair and an amount (a refund entry of 3313).
struct st_XocDiaBetInfo {
    int chair = -1;
    int32_t amount = 0;
};

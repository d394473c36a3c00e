#pragma once

#include <cstdint>

// One entry of the hand's result record (3312); carried whole, the table shows none of it.
struct st_DauDitGameResult {
    int chair = 0;
    bool flag = false;
    int64_t amount = 0;
    int value = 0;
    int extra = 0;
};

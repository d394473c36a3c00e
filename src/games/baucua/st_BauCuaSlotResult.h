#pragma once

#include <cstdint>

// One door of a payout.
struct st_BauCuaSlotResult {
    int32_t door = 0;
    int32_t unused = 0;
    int32_t amount = 0;  // won on that door
};

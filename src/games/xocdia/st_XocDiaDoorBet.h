#pragma once

#include <cstdint>

// One door of a reconnect.
struct st_XocDiaDoorBet {
    int door = -1;
    int32_t own = 0;
    int32_t total = 0;
};

#pragma once

#include <cstdint>

// One door of a result or of a history round.
struct st_BauCuaSlotInfo {
    int32_t door = 0;
    int32_t count = 0;  // how many of the three dice show that face
};

#pragma once

#include <vector>

#include "games/baucua/st_BauCuaSlotInfo.h"

// One past round.
struct st_BauCuaHistory {
    std::vector<st_BauCuaSlotInfo> slots;
};

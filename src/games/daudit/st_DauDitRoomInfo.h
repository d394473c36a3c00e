#pragma once

#include "games/daudit/DauDitCommandIds.h"

// The banker of the table (3309) and the byte the server sends beside it.
struct st_DauDitRoomInfo {
    int bankerChair = DauDitTable::kNoChair;
    int secondValue = 0;
};

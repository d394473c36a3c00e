#pragma once

#include "games/baucua/st_BauCuaSlotResult.h"

// One door of a payout: laid out as Bau Cua's.
using st_BCNHSlotResult = st_BauCuaSlotResult;

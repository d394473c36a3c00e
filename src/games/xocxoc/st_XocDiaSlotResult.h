#pragma once

#include "games/baucua/st_BauCuaSlotResult.h"

// One door of a xoc dia payout: door code, an unused int, the amount won. Laid out as Bau Cua's.
using st_XocDiaSlotResult = st_BauCuaSlotResult;

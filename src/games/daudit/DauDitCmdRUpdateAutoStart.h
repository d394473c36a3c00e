#pragma once

#include "games/bacay/BaCayCmdRUpdateAutoStart.h"

// 3012, seconds before the automatic start. The layout is the Ba Cay table's, so the one reader serves both
// tables.
using DauDitCmdRUpdateAutoStart = BaCayCmdRUpdateAutoStart;

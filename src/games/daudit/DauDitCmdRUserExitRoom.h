#pragma once

#include "games/bacay/BaCayCmdRUserExitRoom.h"

// 3008, a player left the table. The layout is the Ba Cay table's, so the one reader serves both tables.
using DauDitCmdRUserExitRoom = BaCayCmdRUserExitRoom;

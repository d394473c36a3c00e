#pragma once

#include "games/bacay/BaCayCmdRKickFromRoom.h"

// 3010, a player was removed, with the reason. The layout is the Ba Cay table's, so the one reader serves
// both tables.
using DauDitCmdRKickFromRoom = BaCayCmdRKickFromRoom;

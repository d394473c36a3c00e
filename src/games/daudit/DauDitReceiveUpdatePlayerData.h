#pragma once

#include "games/bacay/BaCayReceiveUpdatePlayerData.h"

// 3306, a seat's gold. The layout is the Ba Cay table's, so the one reader serves both tables.
using DauDitReceiveUpdatePlayerData = BaCayReceiveUpdatePlayerData;

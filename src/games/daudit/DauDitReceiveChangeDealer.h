#pragma once

#include "games/bacay/BaCayReceiveChangeDealer.h"

// 3311, the banker changed (read, not acted on). The layout is the Ba Cay table's, so the one reader serves
// both tables.
using DauDitReceiveChangeDealer = BaCayReceiveChangeDealer;

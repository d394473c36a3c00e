#pragma once

#include "games/baucua/BC_HistoryItem.h"

// A row of the Ba Cay Ngu Hanh history panel: the Bau Cua row, fed the door numbers of a round.
using BCNH_HistoryItem = BC_HistoryItem;

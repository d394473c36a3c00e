#pragma once

#include "games/baucua/BC_HistoryItem.h"

// A row of the house xoc dia history: the Bau Cua row, fed the round's short values.
using XD_HistoryItem = BC_HistoryItem;

#pragma once

#include "games/baucua/BC_ChipBtn.h"

// The xoc dia chip is the Bau Cua chip with a larger value label (XD_BetView picks the size).
using XD_ChipBtn = BC_ChipBtn;

#pragma once

#include "games/lieng/LiengCountDownEffect.h"

// The Sam table's own whole-second count-down: the tables' shared one under this name.
using SAMCountDownEffect = LiengCountDownEffect;

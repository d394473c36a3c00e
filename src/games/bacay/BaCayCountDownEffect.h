#pragma once

#include "games/lieng/LiengCountDownEffect.h"

// The Ba Cay table's own whole-second count-down: the hand tables' shared one under this name.
using BaCayCountDownEffect = LiengCountDownEffect;

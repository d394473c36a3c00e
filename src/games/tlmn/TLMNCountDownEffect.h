#pragma once

#include "games/lieng/LiengCountDownEffect.h"

// The Tien Len table's own whole-second count-down: the tables' shared one under this name.
using TLMNCountDownEffect = LiengCountDownEffect;

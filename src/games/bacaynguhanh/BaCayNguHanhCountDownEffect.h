#pragma once

#include "games/xocdia/XocDiaCountDownEffect.h"

// The table's count-down: the seated xoc dia's under this game's name.
using BaCayNguHanhCountDownEffect = XocDiaCountDownEffect;

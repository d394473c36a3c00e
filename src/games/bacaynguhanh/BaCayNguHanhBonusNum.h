#pragma once

#include "games/xocdia/XocDiaBonusNum.h"

// The table's glyph number: the seated xoc dia's under this game's name.
using BaCayNguHanhBonusNum = XocDiaBonusNum;

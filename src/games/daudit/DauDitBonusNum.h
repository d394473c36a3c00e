#pragma once

#include "games/lieng/LiengBonusNum.h"

// The DauDit seats' glyph money number is the hand tables' own widget under the table's name.
using DauDitBonusNum = LiengBonusNum;

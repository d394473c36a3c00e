#pragma once

#include "games/lieng/LiengBonusNum.h"

// The Ba Cay table's glyph money number is the hand tables' own widget under the table's name.
using BaCayBonusNum = LiengBonusNum;

#pragma once

#include "games/lieng/LiengBonusNum.h"

// The Mau Binh table's glyph money number is the hand-comparison tables' one.
using MBBonusNum = LiengBonusNum;

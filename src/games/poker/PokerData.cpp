/*
 * Holds one gold amount shared program-wide, starting at zero.
 */
#include "games/poker/PokerData.h"

int64_t PokerData::pokerGold = 0;

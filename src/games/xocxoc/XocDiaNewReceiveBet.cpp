/*
 * Hands the shared bet reader this table's seven door codes.
 */
#include "games/xocxoc/XocDiaNewReceiveBet.h"

#include "games/xocxoc/XocXocCommandIds.h"

XocDiaNewReceiveBet::XocDiaNewReceiveBet(const char* bytes, int length)
    : BauCuaReceiveBet(bytes, length, XocXocTable::kDoors) {}

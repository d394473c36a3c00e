/*
 * Reads door totals through the Bau Cua reader, given the door count of this table.
 */
#include "games/xocxoc/XocDiaNewReceiveNotiUpdateTableInfo.h"

#include "games/xocxoc/XocXocCommandIds.h"

XocDiaNewReceiveNotiUpdateTableInfo::XocDiaNewReceiveNotiUpdateTableInfo(const char* bytes, int length)
    : BauCuaReceiveNotiUpdateTableInfo(bytes, length, XocXocTable::kDoors) {}

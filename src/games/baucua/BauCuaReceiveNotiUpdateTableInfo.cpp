/*
 * Reads five integers in wire order, then the per-door totals, which readDoorTotals limits to the
 * doors of this board.
 */
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"

#include "games/baucua/BauCuaPacketReads.h"

bool BauCuaReceiveNotiUpdateTableInfo::readData() {
    parseHeader();
    userId = buffer.getInt();
    gold = buffer.getInt();
    change = buffer.getInt();
    session = buffer.getInt();
    bettors = buffer.getInt();
    return baucuaread::readDoorTotals(buffer, m_doors, doors, totals, ownTotals) && !readFailed();
}

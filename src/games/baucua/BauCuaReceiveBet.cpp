/*
 * Reads the fields of an accepted bet in wire order, then the door totals; a failure in either
 * gives false.
 */
#include "games/baucua/BauCuaReceiveBet.h"

#include "games/baucua/BauCuaPacketReads.h"

bool BauCuaReceiveBet::readData() {
    parseHeader();
    bettorId = buffer.getLong();
    gold = buffer.getInt();
    amount = buffer.getInt();
    bettors = buffer.getInt();
    return baucuaread::readDoorTotals(buffer, m_doors, doors, totals, ownTotals) && !readFailed();
}

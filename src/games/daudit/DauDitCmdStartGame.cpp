/*
 * Reads the start of a hand in wire order and bounds both lists to the seven chairs.
 */
#include "games/daudit/DauDitCmdStartGame.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitCmdStartGame::readData() {
    parseHeader();
    // Only the low byte counts: a short of -1 becomes 255, which is kNoChair.
    bankerChair = buffer.getShort() & 0xFF;
    unusedA = buffer.getInt();
    seconds = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    unusedB = buffer.getInt();
    if (!tableread::readShortList(buffer, 8, moneyChanges, tableread::readLongItem)) return false;
    tableread::keepFirst(playing, DauDitTable::kChairs);
    tableread::keepFirst(moneyChanges, DauDitTable::kChairs);
    return !readFailed();
}

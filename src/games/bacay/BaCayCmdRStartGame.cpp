/*
 * Reads the fields in wire order: three unused integers, the playing flags cut to six chairs, then
 * the bet cap.
 */
#include "games/bacay/BaCayCmdRStartGame.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayCmdRStartGame::readData() {
    parseHeader();
    for (int32_t& v : unusedInts) v = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    tableread::keepFirst(playing, BaCayTable::kChairs);
    betCap = buffer.getInt();
    return !readFailed();
}

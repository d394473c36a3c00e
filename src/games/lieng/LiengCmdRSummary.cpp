/*
 * Reads one eight-byte amount per chair and keeps at most the first six.
 */
#include "games/lieng/LiengCmdRSummary.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdRSummary::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 8, money, tableread::readLongItem)) return false;
    tableread::keepFirst(money, LiengTable::kChairs);
    return !readFailed();
}

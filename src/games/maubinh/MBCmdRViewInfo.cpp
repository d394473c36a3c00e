/*
 * Reads a watcher's snapshot of the table in wire order, then trims its by-chair lists to four
 * entries. The list lengths are not compared with each other, so a reader must check each list
 * before indexing it by chair.
 */
#include "games/maubinh/MBCmdRViewInfo.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRViewInfo::readData() {
    parseHeader();
    phase = buffer.getByte();
    secondsLeft = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, holdsCards, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 1, sentArrangement, tableread::readBoolItem)) return false;
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!roomread::readShortByteList(buffer, handKinds)) return false;
    if (!tableread::readShortList(buffer, 2, cards, mbread::readCards)) return false;
    chiShown = buffer.getByte();
    tableread::keepFirst(holdsCards, MauBinhTable::kChairs);
    tableread::keepFirst(sentArrangement, MauBinhTable::kChairs);
    tableread::keepFirst(statuses, MauBinhTable::kChairs);
    tableread::keepFirst(handKinds, MauBinhTable::kChairs);
    tableread::keepFirst(cards, MauBinhTable::kChairs);
    // A body that ends within the fixed fields is caught here.
    return !readFailed();
}

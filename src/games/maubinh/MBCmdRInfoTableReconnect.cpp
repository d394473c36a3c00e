/*
 * Reads a whole table snapshot in wire order, then trims the by-chair lists to four entries. The
 * lists are read in full first, because each later field begins where the one before it ended.
 */
#include "games/maubinh/MBCmdRInfoTableReconnect.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRInfoTableReconnect::readData() {
    parseHeader();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    secondsLeft = buffer.getByte();
    bet = buffer.getLong();
    tableNumber = buffer.getInt();
    phase = buffer.getByte();
    roomByte = buffer.getByte();
    ownerChair = buffer.getByte();
    roomByte2 = buffer.getByte();
    myChair = buffer.getByte();
    if (!tableread::readShortList(buffer, 1, sentArrangement, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 2, cards, mbread::readCards)) return false;
    if (!tableread::readShortList(buffer, 4, handKinds, tableread::readIntItem)) return false;
    chiShown = buffer.getByte();
    // Checked before the trimming, so that the length test below judges only complete data.
    if (readFailed()) return false;
    tableread::keepFirst(statuses, MauBinhTable::kChairs);
    tableread::keepFirst(players, MauBinhTable::kChairs);
    tableread::keepFirst(sentArrangement, MauBinhTable::kChairs);
    tableread::keepFirst(cards, MauBinhTable::kChairs);
    tableread::keepFirst(handKinds, MauBinhTable::kChairs);
    // Compared after trimming: five statuses and four players pass, three and four fail.
    return statuses.size() == players.size();
}

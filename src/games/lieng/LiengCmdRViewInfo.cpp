/*
 * Reads a watcher's table in wire order, each list carrying its own count, and refuses the packet
 * at the first list that does not fit.
 */
#include "games/lieng/LiengCmdRViewInfo.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdRViewInfo::readData() {
    parseHeader();
    phase = static_cast<int8_t>(buffer.getByte());
    unusedInt = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, inHand, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 4, states, tableread::readIntItem)) return false;
    if (!tableread::readShortList(buffer, 8, bets, tableread::readLongItem)) return false;
    pot = buffer.getLong();
    winnerChair = buffer.getInt();
    if (!tableread::readShortList(buffer, 2, cards, liengread::readCards)) return false;
    // Each list is cut on its own and the lengths are not compared, so a reader must check every
    // list's size.
    tableread::keepFirst(inHand, LiengTable::kChairs);
    tableread::keepFirst(states, LiengTable::kChairs);
    tableread::keepFirst(bets, LiengTable::kChairs);
    tableread::keepFirst(cards, LiengTable::kChairs);
    return !readFailed();
}

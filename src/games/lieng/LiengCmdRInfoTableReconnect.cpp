/*
 * Reads the full table state in the fixed order the bytes arrive, so moving one read shifts the
 * fields after it.
 */
#include "games/lieng/LiengCmdRInfoTableReconnect.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdRInfoTableReconnect::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 1, statuses, tableread::readSignedByteItem)) return false;
    if (!tableread::readShortList(buffer, 4, states, tableread::readIntItem)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    unusedByte = static_cast<int8_t>(buffer.getByte());
    bet = buffer.getLong();
    tableNumber = buffer.getInt();
    phase = static_cast<int8_t>(buffer.getByte());
    roomByte = static_cast<int8_t>(buffer.getByte());
    ownerChair = static_cast<int8_t>(buffer.getByte());
    roomByte2 = static_cast<int8_t>(buffer.getByte());
    myChair = static_cast<int8_t>(buffer.getByte());
    if (!tableread::readShortList(buffer, 1, unusedFlags, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 2, cards, liengread::readCards)) return false;
    if (!tableread::readShortList(buffer, 8, bets, tableread::readLongItem)) return false;
    pot = buffer.getLong();
    // Read errors are tested before the lists are cut and compared, so a short body is refused
    // first.
    if (readFailed()) return false;
    tableread::keepFirst(statuses, LiengTable::kChairs);
    tableread::keepFirst(states, LiengTable::kChairs);
    tableread::keepFirst(players, LiengTable::kChairs);
    tableread::keepFirst(cards, LiengTable::kChairs);
    tableread::keepFirst(bets, LiengTable::kChairs);
    // The sizes are compared after the cut: eight statuses and six players both count six and
    // pass, while six and five fail. The lengths of states and bets are not compared, so readers
    // must check them.
    return statuses.size() == players.size() && cards.size() == players.size();
}

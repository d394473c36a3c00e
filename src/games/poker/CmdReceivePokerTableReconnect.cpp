/*
 * Restores a table from one packet: pots, seat lists and players, room fields, cards, then the
 * current pot and dealer. A failed list returns early with the fields so far filled, so the object
 * is usable only when readData returns true.
 */
#include "games/poker/CmdReceivePokerTableReconnect.h"

#include "games/poker/PokerCommandIds.h"
#include "games/table/TableListReads.h"

namespace {

bool readHoleCards(MessageBuffer& b, std::vector<int>& cards) {
    return pokerread::readCards(b, PokerTable::kHoleCards, cards);
}

}  // namespace

bool CmdReceivePokerTableReconnect::readData() {
    parseHeader();
    // Passing true selects the pot form without amounts; the showdown packet passes false.
    if (!pokerread::readPotSummary(buffer, true, summary)) return false;
    if (!tableread::readShortList(buffer, 1, statuses, tableread::readByteItem)) return false;
    if (!tableread::readShortList(buffer, 4, actions, tableread::readIntItem)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    unusedByte = buffer.getByte();
    tableBet = buffer.getLong();
    tableNumber = buffer.getInt();
    phase = buffer.getByte();
    roomByte = buffer.getByte();
    ownerChair = buffer.getByte();
    roomByte2 = buffer.getByte();
    myChair = buffer.getByte();
    if (!tableread::readShortList(buffer, 1, unusedFlags, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 2, holeCards, readHoleCards)) return false;
    if (!pokerread::readCards(buffer, PokerTable::kBoardCards, boardCards)) return false;
    if (!tableread::readShortList(buffer, 8, unusedLongs, tableread::readLongItem)) return false;
    currentPot = buffer.getLong();
    dealerChair = buffer.getShort();
    // Checked before the lists are cut and compared, so a body that ended early is refused first.
    if (readFailed()) return false;
    tableread::keepFirst(statuses, PokerTable::kChairs);
    tableread::keepFirst(actions, PokerTable::kChairs);
    tableread::keepFirst(players, PokerTable::kChairs);
    tableread::keepFirst(holeCards, PokerTable::kChairs);
    // Compared after the cut: six statuses and five players both count five and pass, while four
    // and five fail.
    return statuses.size() == players.size();
}

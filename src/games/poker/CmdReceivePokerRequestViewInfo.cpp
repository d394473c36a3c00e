/*
 * Reads the watcher's view of a hand: pot summary, state, by-chair lists, board and dealer. Any
 * list that cannot be read ends the parse at once, leaving the later fields at their defaults.
 */
#include "games/poker/CmdReceivePokerRequestViewInfo.h"

#include "games/poker/PokerCommandIds.h"
#include "games/table/TableListReads.h"

namespace {

// Reads one chair's cards as a list within the outer list, at most kHoleCards long.
bool readHoleCards(MessageBuffer& b, std::vector<int>& cards) {
    return pokerread::readCards(b, PokerTable::kHoleCards, cards);
}

}  // namespace

bool CmdReceivePokerRequestViewInfo::readData() {
    parseHeader();
    if (!pokerread::readPotSummary(buffer, false, summary)) return false;
    phase = buffer.getByte();
    unusedInt = buffer.getInt();
    currentPot = buffer.getLong();
    if (!tableread::readShortList(buffer, 1, holdsCards, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 2, actions, tableread::readShortItem)) return false;
    if (!tableread::readShortList(buffer, 8, unusedLongs, tableread::readLongItem)) return false;
    if (!tableread::readShortList(buffer, 2, holeCards, readHoleCards)) return false;
    if (!pokerread::readCards(buffer, PokerTable::kBoardCards, boardCards)) return false;
    dealerChair = buffer.getShort();
    // Surplus chairs are cut from lists already read, so the fields after them are still taken
    // from the right place.
    tableread::keepFirst(holdsCards, PokerTable::kChairs);
    tableread::keepFirst(actions, PokerTable::kChairs);
    tableread::keepFirst(unusedLongs, PokerTable::kChairs);
    tableread::keepFirst(holeCards, PokerTable::kChairs);
    return !readFailed();
}

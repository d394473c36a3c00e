/*
 * Reads the turn packet field by field in wire order, then answers which action tags the stored
 * flags allow.
 */
#include "games/poker/CmdReceivePokerChangeTurn.h"

#include "games/poker/PokerCommandIds.h"
#include "games/table/TableListReads.h"

bool CmdReceivePokerChangeTurn::readData() {
    parseHeader();
    chair = buffer.getShort();
    seconds = buffer.getInt();
    callMoney = buffer.getInt();
    minRaise = buffer.getInt();
    if (!tableread::readShortList(buffer, 2, actionFlags, tableread::readShortItem)) return false;
    tableread::keepFirst(actionFlags, PokerTable::kActionTags);
    preselectedTag = buffer.getShort();
    halfPot = buffer.getLong();
    twoThirdsPot = buffer.getLong();
    maxBet = buffer.getLong();
    allIn = buffer.getLong();
    return !readFailed();
}

bool CmdReceivePokerChangeTurn::isAllowed(int tag) const {
    // The size check comes before the index: with five flags, tag 6 is refused without reading
    // past the list.
    return tag >= 0 && static_cast<size_t>(tag) < actionFlags.size() && actionFlags[tag] != 0;
}

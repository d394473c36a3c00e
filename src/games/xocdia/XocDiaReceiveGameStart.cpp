/*
 * Reads the start of a round and who plays in it.
 */
#include "games/xocdia/XocDiaReceiveGameStart.h"

#include "games/table/TableListReads.h"
#include "games/xocdia/XocDiaCommandIds.h"

bool XocDiaReceiveGameStart::readData() {
    parseHeader();
    hasBanker = buffer.getBool();
    // Four bytes that exist only with a banker; otherwise the chair is -1.
    bankerChair = hasBanker ? buffer.getInt() : -1;
    unused = buffer.getInt();
    seconds = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    tableread::keepFirst(playing, XocDiaTable::kChairs);
    return !readFailed();
}

/*
 * Reads the shared room fields first and stops there if they fail, leaving historyValues unread.
 */
#include "games/xocxoc/XocDiaNewReceiveRoomInfo.h"

#include "games/table/TableListReads.h"

bool XocDiaNewReceiveRoomInfo::readData() {
    if (!readRoomFields()) return false;
    return tableread::readShortList(buffer, 2, historyValues, tableread::readShortItem) && !readFailed();
}

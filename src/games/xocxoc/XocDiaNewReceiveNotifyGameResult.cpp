/*
 * Reads the result byte first and then the history list, since the buffer is consumed in order.
 */
#include "games/xocxoc/XocDiaNewReceiveNotifyGameResult.h"

#include "games/table/TableListReads.h"

bool XocDiaNewReceiveNotifyGameResult::readData() {
    parseHeader();
    result = buffer.getByte();
    return tableread::readShortList(buffer, 2, historyValues, tableread::readShortItem) && !readFailed();
}

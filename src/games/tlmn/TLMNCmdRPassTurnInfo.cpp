/*
 * Reads a single list of flags, giving 1 as the item size.
 */
#include "games/tlmn/TLMNCmdRPassTurnInfo.h"

#include "games/table/TableListReads.h"

bool TLMNCmdRPassTurnInfo::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 1, flags, tableread::readBoolItem)) return false;
    return !readFailed();
}

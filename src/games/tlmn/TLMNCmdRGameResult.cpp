/*
 * Reads three lists lying back to back, so each must be read whole before the next; the first
 * failure ends the read.
 */
#include "games/tlmn/TLMNCmdRGameResult.h"

#include "games/table/RoomPacketReads.h"
#include "games/table/TableListReads.h"

bool TLMNCmdRGameResult::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 8, money, tableread::readLongItem)) return false;
    if (!roomread::readShortByteList(buffer, ranks)) return false;
    if (!tableread::readShortList(buffer, 1, flags, tableread::readBoolItem)) return false;
    return !readFailed();
}

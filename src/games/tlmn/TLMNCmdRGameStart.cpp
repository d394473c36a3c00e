/*
 * Reads the list of playing flags, then five fixed fields in wire order, which the assignments
 * must keep.
 */
#include "games/tlmn/TLMNCmdRGameStart.h"

#include "games/table/TableListReads.h"

bool TLMNCmdRGameStart::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    firstByte = buffer.getByte();
    suddenWin = buffer.getBool();
    value = buffer.getInt();
    flag2 = buffer.getBool();
    flag3 = buffer.getBool();
    return !readFailed();
}

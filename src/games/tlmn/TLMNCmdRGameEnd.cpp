/*
 * Reads one list of 64-bit amounts, giving 8 as the item size.
 */
#include "games/tlmn/TLMNCmdRGameEnd.h"

#include "games/table/TableListReads.h"

bool TLMNCmdRGameEnd::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 8, golds, tableread::readLongItem)) return false;
    return !readFailed();
}

/*
 * Reads a list of chairs, then exactly one row for each, so rows[i] belongs to chairs[i].
 */
#include "games/daudit/DauDitReceivePlayerButtonShowNum.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitReceivePlayerButtonShowNum::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 2, chairs, tableread::readShortItem)) return false;
    if (!dauditread::readShortLists(buffer, chairs.size(), rows)) return false;
    return !readFailed();
}

/*
 * Reads the chair list first, because its length sizes every list after it: rows, totals,
 * outcomes, returned and notReturned all run parallel to chairs. The tie flag and the money close
 * the body.
 */
#include "games/daudit/DauDitReceivePlayerShowNum.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitReceivePlayerShowNum::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 2, chairs, tableread::readShortItem)) return false;
    const size_t n = chairs.size();
    if (!dauditread::readShortLists(buffer, n, rows)) return false;
    if (!dauditread::readFixedShorts(buffer, n, totals)) return false;
    if (!dauditread::readFixedShorts(buffer, n, outcomes)) return false;
    if (!dauditread::readShortLists(buffer, n, returned)) return false;
    if (!dauditread::readShortLists(buffer, n, notReturned)) return false;
    tie = buffer.getBool();
    moneyWon = buffer.getLong();
    return !readFailed();
}

/*
 * Reads one list of 64-bit amounts, trimmed to four chairs.
 */
#include "games/maubinh/MBCmdRSummary.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRSummary::readData() {
    parseHeader();
    if (!mbread::readChairMoney(buffer, changes)) return false;
    return !readFailed();
}

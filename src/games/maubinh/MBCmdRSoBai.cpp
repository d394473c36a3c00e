/*
 * Reads the kind byte, then the by-chair amounts, trimmed to four chairs.
 */
#include "games/maubinh/MBCmdRSoBai.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRSoBai::readData() {
    parseHeader();
    kind = buffer.getByte();
    if (!mbread::readChairMoney(buffer, money)) return false;
    return !readFailed();
}

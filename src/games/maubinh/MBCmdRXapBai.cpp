/*
 * Reads the by-chair amounts, then the chair, here an int.
 */
#include "games/maubinh/MBCmdRXapBai.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRXapBai::readData() {
    parseHeader();
    if (!mbread::readChairMoney(buffer, money)) return false;
    chair = buffer.getInt();
    return !readFailed();
}

/*
 * Reads a byte, an int and two counted byte lists; a list that cannot be read ends the parse.
 */
#include "games/maubinh/MBCmdRRequestViewInfo.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRRequestViewInfo::readData() {
    parseHeader();
    byteField = buffer.getByte();
    intField = buffer.getInt();
    if (!roomread::readShortByteList(buffer, firstBytes)) return false;
    if (!roomread::readShortByteList(buffer, secondBytes)) return false;
    return !readFailed();
}

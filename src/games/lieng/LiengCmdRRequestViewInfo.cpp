/*
 * Reads a signed byte, an int and two lists of signed bytes; either list failing ends the read at
 * once with false.
 */
#include "games/lieng/LiengCmdRRequestViewInfo.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdRRequestViewInfo::readData() {
    parseHeader();
    byteField = static_cast<int8_t>(buffer.getByte());
    intField = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, firstBytes, tableread::readSignedByteItem)) return false;
    if (!tableread::readShortList(buffer, 1, secondBytes, tableread::readSignedByteItem)) return false;
    return !readFailed();
}

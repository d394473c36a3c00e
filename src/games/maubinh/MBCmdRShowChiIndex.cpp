/*
 * Reads the one-byte chi index that follows the packet header.
 */
#include "games/maubinh/MBCmdRShowChiIndex.h"

bool MBCmdRShowChiIndex::readData() {
    parseHeader();
    chiIndex = buffer.getByte();
    return !readFailed();
}

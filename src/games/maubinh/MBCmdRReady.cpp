/*
 * Reads the single chair byte that follows the packet header.
 */
#include "games/maubinh/MBCmdRReady.h"

bool MBCmdRReady::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

/*
 * Reads the single chair byte that follows the packet header.
 */
#include "games/maubinh/MBCmdRUnReady.h"

bool MBCmdRUnReady::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

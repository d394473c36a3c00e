/*
 * Reads the leaving chair from the byte after the header.
 */
#include "games/maubinh/MBCmdRUserExitRoom.h"

bool MBCmdRUserExitRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

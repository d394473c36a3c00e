/*
 * Reads a single byte after the header, the chair.
 */
#include "games/xocdia/XocDiaCmdRUserExitRoom.h"

bool XocDiaCmdRUserExitRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

/*
 * Reads the chair and then the reason, one byte each.
 */
#include "games/xocdia/XocDiaCmdRKickFromRoom.h"

bool XocDiaCmdRKickFromRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    return !readFailed();
}

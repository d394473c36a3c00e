/*
 * Reads the chair and then the reason, one byte each.
 */
#include "games/maubinh/MBCmdRKickFromRoom.h"

bool MBCmdRKickFromRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    return !readFailed();
}

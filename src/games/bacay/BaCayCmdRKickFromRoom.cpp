/*
 * Reads the chair and then the reason, failing on short bodies.
 */
#include "games/bacay/BaCayCmdRKickFromRoom.h"

bool BaCayCmdRKickFromRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    return !readFailed();
}

/*
 * The leaver's chair arrives as one byte; the controller checks its range.
 */
#include "games/bacay/BaCayCmdRUserExitRoom.h"

bool BaCayCmdRUserExitRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

/*
 * Keeps the chair between a skipped byte and a skipped string.
 */
#include "games/chan/CmdReceiveChanUserExitRoom.h"

bool CmdReceiveChanUserExitRoom::readData() {
    parseHeader();
    buffer.getByte();
    chair = buffer.getByte();
    buffer.getString();
    return !readFailed();
}

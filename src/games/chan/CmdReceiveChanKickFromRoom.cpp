/*
 * Reads the chair, then the reason, as one byte each.
 */
#include "games/chan/CmdReceiveChanKickFromRoom.h"

bool CmdReceiveChanKickFromRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    return !readFailed();
}

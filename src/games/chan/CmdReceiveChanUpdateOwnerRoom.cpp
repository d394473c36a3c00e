/*
 * The body is a single byte, the chair of the owner.
 */
#include "games/chan/CmdReceiveChanUpdateOwnerRoom.h"

bool CmdReceiveChanUpdateOwnerRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

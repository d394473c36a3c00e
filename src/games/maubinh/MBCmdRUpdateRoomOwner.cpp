/*
 * Reads the owner's chair from the byte after the header.
 */
#include "games/maubinh/MBCmdRUpdateRoomOwner.h"

bool MBCmdRUpdateRoomOwner::readData() {
    parseHeader();
    ownerChair = buffer.getByte();
    return !readFailed();
}

/*
 * Reads the owner's chair as a signed byte, so 0xFF gives -1.
 */
#include "games/lieng/LiengCmdRUpdateRoomOwner.h"

bool LiengCmdRUpdateRoomOwner::readData() {
    parseHeader();
    ownerChair = static_cast<int8_t>(buffer.getByte());
    return !readFailed();
}

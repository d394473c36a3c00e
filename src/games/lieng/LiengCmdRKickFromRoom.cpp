/*
 * Reads two signed bytes, chair then reason, so 0xFF gives -1.
 */
#include "games/lieng/LiengCmdRKickFromRoom.h"

bool LiengCmdRKickFromRoom::readData() {
    parseHeader();
    chair = static_cast<int8_t>(buffer.getByte());
    reason = static_cast<int8_t>(buffer.getByte());
    return !readFailed();
}

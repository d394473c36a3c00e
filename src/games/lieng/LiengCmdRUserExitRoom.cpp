/*
 * Reads the leaving chair as a signed byte, so 0xFF gives -1.
 */
#include "games/lieng/LiengCmdRUserExitRoom.h"

bool LiengCmdRUserExitRoom::readData() {
    parseHeader();
    chair = static_cast<int8_t>(buffer.getByte());
    return !readFailed();
}

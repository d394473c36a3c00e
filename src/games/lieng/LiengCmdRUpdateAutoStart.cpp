/*
 * Reads a flag, then the seconds, then the starter's chair, in that order.
 */
#include "games/lieng/LiengCmdRUpdateAutoStart.h"

bool LiengCmdRUpdateAutoStart::readData() {
    parseHeader();
    unusedFlag = buffer.getBool();
    seconds = buffer.getInt();
    starterChair = buffer.getInt();
    return !readFailed();
}

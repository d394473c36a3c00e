/*
 * Reads two bytes after the header, the banker chair first.
 */
#include "games/daudit/DauDitReceiveRoomInfo.h"

bool DauDitReceiveRoomInfo::readData() {
    parseHeader();
    info.bankerChair = buffer.getByte();
    info.secondValue = buffer.getByte();
    return !readFailed();
}

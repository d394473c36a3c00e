/*
 * Reads a chair byte, then that seat's gold as a long.
 */
#include "games/xocdia/XocDiaReceiveUpdatePlayerData.h"

bool XocDiaReceiveUpdatePlayerData::readData() {
    parseHeader();
    chair = buffer.getByte();
    gold = buffer.getLong();
    return !readFailed();
}

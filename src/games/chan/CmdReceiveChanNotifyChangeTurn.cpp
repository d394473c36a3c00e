/*
 * Reads chair and time as bytes, then the two permissions as booleans, in that order.
 */
#include "games/chan/CmdReceiveChanNotifyChangeTurn.h"

bool CmdReceiveChanNotifyChangeTurn::readData() {
    parseHeader();
    chair = buffer.getByte();
    seconds = buffer.getByte();
    mayEat = buffer.getBool();
    mayChiu = buffer.getBool();
    return !readFailed();
}

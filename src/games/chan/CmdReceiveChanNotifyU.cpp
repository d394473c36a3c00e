/*
 * Reads the chair, the time and the dealt-win flag in that order.
 */
#include "games/chan/CmdReceiveChanNotifyU.h"

bool CmdReceiveChanNotifyU::readData() {
    parseHeader();
    chair = buffer.getByte();
    seconds = buffer.getByte();
    dealtWin = buffer.getBool();
    return !readFailed();
}

/*
 * Reads a flag, the seconds and another int in wire order.
 */
#include "games/poker/CmdReceivePokerUpdateAutoStart.h"

bool CmdReceivePokerUpdateAutoStart::readData() {
    parseHeader();
    unusedFlag = buffer.getBool();
    seconds = buffer.getInt();
    unusedInt = buffer.getInt();
    return !readFailed();
}

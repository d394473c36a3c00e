/*
 * Reads the flag first, because the seconds come after it.
 */
#include "games/maubinh/MBCmdRUpdateAutoStart.h"

bool MBCmdRUpdateAutoStart::readData() {
    parseHeader();
    unusedFlag = buffer.getBool();
    seconds = buffer.getInt();
    return !readFailed();
}

/*
 * Keeps only the second field; the others are read to detect a short body.
 */
#include "games/chan/CmdReceiveChanUpdateAutoStart.h"

bool CmdReceiveChanUpdateAutoStart::readData() {
    parseHeader();
    buffer.getBool();
    value = buffer.getByte();
    buffer.getByte();
    buffer.getByte();
    return !readFailed();
}

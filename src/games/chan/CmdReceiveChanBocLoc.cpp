/*
 * Keeps three bytes and reads past two unused fields to stay in step.
 */
#include "games/chan/CmdReceiveChanBocLoc.h"

bool CmdReceiveChanBocLoc::readData() {
    parseHeader();
    chair = buffer.getByte();
    buffer.getByte();
    card = buffer.getByte();
    seconds = buffer.getByte();
    buffer.getBool();
    return !readFailed();
}

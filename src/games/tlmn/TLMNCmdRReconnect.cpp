/*
 * Reads the shared table through readTable first, then the bytes that follow it.
 */
#include "games/tlmn/TLMNCmdRReconnect.h"

bool TLMNCmdRReconnect::readData() {
    if (!readTable()) return false;
    roomByte = buffer.getByte();
    buffer.getByte();
    winLoseFlag = buffer.getByte();
    return !readFailed();
}

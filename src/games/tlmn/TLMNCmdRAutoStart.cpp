/*
 * Reads the countdown, then steps over one byte it drops.
 */
#include "games/tlmn/TLMNCmdRAutoStart.h"

bool TLMNCmdRAutoStart::readData() {
    parseHeader();
    seconds = buffer.getInt();
    buffer.getByte();
    return !readFailed();
}

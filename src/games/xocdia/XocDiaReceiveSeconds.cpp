/*
 * Reads one integer of seconds after the header.
 */
#include "games/xocdia/XocDiaReceiveSeconds.h"

bool XocDiaReceiveSeconds::readData() {
    parseHeader();
    seconds = buffer.getInt();
    return !readFailed();
}

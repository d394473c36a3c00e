/*
 * Takes the betting time from one 32-bit integer after the header.
 */
#include "games/bacay/BaCayReceiveBetStart.h"

bool BaCayReceiveBetStart::readData() {
    parseHeader();
    seconds = buffer.getInt();
    return !readFailed();
}

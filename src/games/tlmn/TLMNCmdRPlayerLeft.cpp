/*
 * Keeps the chair byte, dropping the byte before and the string after.
 */
#include "games/tlmn/TLMNCmdRPlayerLeft.h"

bool TLMNCmdRPlayerLeft::readData() {
    parseHeader();
    buffer.getByte();
    chair = buffer.getByte();
    buffer.getString();
    return !readFailed();
}

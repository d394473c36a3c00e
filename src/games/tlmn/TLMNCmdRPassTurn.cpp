/*
 * Reads the chair as an int and drops the flag after it.
 */
#include "games/tlmn/TLMNCmdRPassTurn.h"

bool TLMNCmdRPassTurn::readData() {
    parseHeader();
    chair = buffer.getInt();
    buffer.getBool();
    return !readFailed();
}

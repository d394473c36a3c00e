/*
 * Reads chair and seconds as single bytes, then the new-round flag.
 */
#include "games/tlmn/TLMNCmdRChangeTurn.h"

bool TLMNCmdRChangeTurn::readData() {
    parseHeader();
    chair = buffer.getByte();
    seconds = buffer.getByte();
    newRound = buffer.getBool();
    return !readFailed();
}

/*
 * Reads chair and reason as bytes and drops a third.
 */
#include "games/tlmn/TLMNCmdRKick.h"

bool TLMNCmdRKick::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    buffer.getByte();
    return !readFailed();
}

/*
 * The unused flag comes before the seconds, so it is read first.
 */
#include "games/bacay/BaCayCmdRUpdateAutoStart.h"

bool BaCayCmdRUpdateAutoStart::readData() {
    parseHeader();
    unusedFlag = buffer.getBool();
    seconds = buffer.getInt();
    return !readFailed();
}

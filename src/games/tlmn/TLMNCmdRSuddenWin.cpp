/*
 * Reads the chair as an int and the kind as a byte.
 */
#include "games/tlmn/TLMNCmdRSuddenWin.h"

bool TLMNCmdRSuddenWin::readData() {
    parseHeader();
    chair = buffer.getInt();
    kind = buffer.getByte();
    return !readFailed();
}

/*
 * After the header the body is one counted list, cut to a row's length.
 */
#include "games/daudit/DauDitReceivePlayerNumbers.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitReceivePlayerNumbers::readData() {
    parseHeader();
    if (!dauditread::readShorts(buffer, numbers)) return false;
    return !readFailed();
}

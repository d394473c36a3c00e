/*
 * Reads one int after the header as the seconds.
 */
#include "games/daudit/DauDitReceiveTimeChoiceBong.h"

bool DauDitReceiveTimeChoiceBong::readData() {
    parseHeader();
    seconds = buffer.getInt();
    return !readFailed();
}

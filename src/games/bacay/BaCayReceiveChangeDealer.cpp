/*
 * Takes the banker's chair from a single byte after the header.
 */
#include "games/bacay/BaCayReceiveChangeDealer.h"

bool BaCayReceiveChangeDealer::readData() {
    parseHeader();
    bankerChair = buffer.getByte();
    return !readFailed();
}

/*
 * Reads two bytes in order; the first must be consumed to reach the error code.
 */
#include "games/bacay/BaCayReceiveBetError.h"

bool BaCayReceiveBetError::readData() {
    parseHeader();
    unusedByte = buffer.getByte();
    error = buffer.getByte();
    return !readFailed();
}

/*
 * Reads the one string that a refused bet carries.
 */
#include "games/baucua/BauCuaReceiveBetFail.h"

bool BauCuaReceiveBetFail::readData() {
    parseHeader();
    message = buffer.getString();
    return !readFailed();
}

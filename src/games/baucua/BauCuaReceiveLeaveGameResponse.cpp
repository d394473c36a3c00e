/*
 * Reads the single flag that answers a leave request.
 */
#include "games/baucua/BauCuaReceiveLeaveGameResponse.h"

bool BauCuaReceiveLeaveGameResponse::readData() {
    parseHeader();
    leaving = buffer.getBool();
    return !readFailed();
}

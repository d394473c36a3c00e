/*
 * Reads the acting chair, the action type and the eight-byte amount.
 */
#include "games/lieng/LiengCmdRPlayerAction.h"

bool LiengCmdRPlayerAction::readData() {
    parseHeader();
    chair = buffer.getInt();
    type = buffer.getInt();
    amount = buffer.getLong();
    return !readFailed();
}

/*
 * Reads one spin's outcome in wire order; spinNumber and text follow the variable-length card
 * list, so they can be reached only once it has been read.
 */
#include "minigames/minipoker/MP_ReceiveRollResult.h"

#include "com/security/network/CmdReadHelpers.h"

bool MP_ReceiveRollResult::readData() {
    parseHeader();
    bet = buffer.getInt();
    type = buffer.getByte();
    won = buffer.getLong();
    flag = buffer.getByte();
    if (readFailed() || !cmdread::readByteList(buffer, cards)) return false;
    spinNumber = buffer.getInt();
    text = buffer.getString();
    return !readFailed();
}

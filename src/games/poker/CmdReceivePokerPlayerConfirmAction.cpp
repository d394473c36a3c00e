/*
 * Reads the answered action tag, then the keep value.
 */
#include "games/poker/CmdReceivePokerPlayerConfirmAction.h"

bool CmdReceivePokerPlayerConfirmAction::readData() {
    parseHeader();
    actionTag = buffer.getShort();
    keep = buffer.getShort();
    return !readFailed();
}

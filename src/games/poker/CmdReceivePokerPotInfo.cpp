/*
 * Reads the pot as one long after the header.
 */
#include "games/poker/CmdReceivePokerPotInfo.h"

bool CmdReceivePokerPotInfo::readData() {
    parseHeader();
    pot = buffer.getLong();
    return !readFailed();
}

/*
 * Reads the leaving player's chair, sent as a single byte.
 */
#include "games/poker/CmdReceivePokerUserExitRoom.h"

bool CmdReceivePokerUserExitRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

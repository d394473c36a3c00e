/*
 * Reads chair, action code and money, storing the code unchecked.
 */
#include "games/poker/CmdReceivePokerPlayerAction.h"

bool CmdReceivePokerPlayerAction::readData() {
    parseHeader();
    chair = buffer.getShort();
    action = buffer.getShort();
    money = buffer.getInt();
    return !readFailed();
}

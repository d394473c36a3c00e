/*
 * The dropped last int still counts: a body ending before it fails.
 */
#include "com/security/network/CmdReceiveUpdateGoldFromMiniGame.h"

bool CmdReceiveUpdateGoldFromMiniGame::readData() {
    parseHeader();
    userId = buffer.getInt();
    buffer.getByte();
    money = buffer.getLong();
    buffer.getInt();
    return !readFailed();
}

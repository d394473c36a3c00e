/*
 * Reads the single string that makes up the answer.
 */
#include "com/security/network/CmdReceivePingPong.h"

bool CmdReceivePingPong::readData() {
    parseHeader();
    text = buffer.getString();
    return !readFailed();
}

/*
 * Takes two strings and an int, checked once after the last read.
 */
#include "com/security/network/CmdReceiveChatAll.h"

bool CmdReceiveChatAll::readData() {
    parseHeader();
    name = buffer.getString();
    text = buffer.getString();
    value = buffer.getInt();
    return !readFailed();
}

/*
 * Takes the message, then the gold, with one check for a short body.
 */
#include "com/security/network/CmdReceiveChangeAward.h"

bool CmdReceiveChangeAward::readData() {
    parseHeader();
    message = buffer.getString();
    gold = buffer.getLong();
    return !readFailed();
}

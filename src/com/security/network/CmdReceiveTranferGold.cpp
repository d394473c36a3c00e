/*
 * Drops the leading int, then keeps the message and gold.
 */
#include "com/security/network/CmdReceiveTranferGold.h"

bool CmdReceiveTranferGold::readData() {
    parseHeader();
    buffer.getInt();
    message = buffer.getString();
    gold = buffer.getLong();
    return !readFailed();
}

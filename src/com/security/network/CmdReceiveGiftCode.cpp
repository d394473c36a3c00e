/*
 * Keeps the message and gold; the int before and the long after are dropped.
 */
#include "com/security/network/CmdReceiveGiftCode.h"

bool CmdReceiveGiftCode::readData() {
    parseHeader();
    buffer.getInt();
    message = buffer.getString();
    gold = buffer.getLong();
    buffer.getLong();
    return !readFailed();
}

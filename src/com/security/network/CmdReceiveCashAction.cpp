/*
 * Reads the cash answer field by field; the values count only when readData returns true.
 */
#include "com/security/network/CmdReceiveCashAction.h"

bool CmdReceiveCashAction::readData() {
    parseHeader();
    status = buffer.getInt();
    message = buffer.getString();
    amount = buffer.getInt();
    gold = buffer.getLong();
    safeGold = buffer.getLong();
    return !readFailed();
}

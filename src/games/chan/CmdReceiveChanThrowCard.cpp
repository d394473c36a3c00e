/*
 * Reads four single bytes: thrower, receiver, card and code, in that order.
 */
#include "games/chan/CmdReceiveChanThrowCard.h"

bool CmdReceiveChanThrowCard::readData() {
    parseHeader();
    throwerChair = buffer.getByte();
    receiverChair = buffer.getByte();
    card = buffer.getByte();
    code = buffer.getByte();
    return !readFailed();
}

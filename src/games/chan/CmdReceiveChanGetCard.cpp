/*
 * Reads six single bytes in wire order: both chairs, both cards, the time, then the code.
 */
#include "games/chan/CmdReceiveChanGetCard.h"

bool CmdReceiveChanGetCard::readData() {
    parseHeader();
    sourceChair = buffer.getByte();
    eaterChair = buffer.getByte();
    eatenCard = buffer.getByte();
    handCard = buffer.getByte();
    seconds = buffer.getByte();
    code = buffer.getByte();
    return !readFailed();
}

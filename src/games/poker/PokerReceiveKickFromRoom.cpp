/*
 * Reads a kick notice: after the header, chair then reason, one byte each.
 */
#include "games/poker/PokerReceiveKickFromRoom.h"

bool PokerReceiveKickFromRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    return !readFailed();
}

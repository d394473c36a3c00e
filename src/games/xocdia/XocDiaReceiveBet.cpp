/*
 * Reads one placed bet; the table total takes eight bytes, the bettor's four.
 */
#include "games/xocdia/XocDiaReceiveBet.h"

bool XocDiaReceiveBet::readData() {
    parseHeader();
    chair = buffer.getByte();
    bettorTotal = buffer.getInt();
    door = buffer.getByte();
    chip = buffer.getByte();
    tableTotal = buffer.getLong();
    return !readFailed();
}

/*
 * Reads the fixed-order body; the outcome byte is taken as signed, so 255 becomes -1.
 */
#include "games/maubinh/MBCmdRCompareChi.h"

bool MBCmdRCompareChi::readData() {
    parseHeader();
    money = buffer.getLong();
    chiIndex = buffer.getByte();
    chairA = buffer.getByte();
    chairB = buffer.getByte();
    outcome = static_cast<int8_t>(buffer.getByte());
    return !readFailed();
}

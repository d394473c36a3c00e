/*
 * Reads a single byte whose meaning depends on the command.
 */
#include "games/xocdia/XocDiaReceiveByte.h"

bool XocDiaReceiveByte::readData() {
    parseHeader();
    value = buffer.getByte();
    return !readFailed();
}

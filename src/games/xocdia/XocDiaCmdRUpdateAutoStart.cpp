/*
 * Reads the flag first and then the seconds as an int.
 */
#include "games/xocdia/XocDiaCmdRUpdateAutoStart.h"

bool XocDiaCmdRUpdateAutoStart::readData() {
    parseHeader();
    flag = buffer.getBool();
    seconds = buffer.getInt();
    return !readFailed();
}

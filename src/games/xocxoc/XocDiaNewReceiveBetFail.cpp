/*
 * Reads the text, then the flag, in wire order; one check at the end covers both.
 */
#include "games/xocxoc/XocDiaNewReceiveBetFail.h"

bool XocDiaNewReceiveBetFail::readData() {
    parseHeader();
    message = buffer.getString();
    flag = buffer.getBool();
    return !readFailed();
}

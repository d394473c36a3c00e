/*
 * Reads the jackpot total, one 64-bit value after the header.
 */
#include "games/table/Hu_CmdReceiveUpdateTotalMoney.h"

bool Hu_CmdReceiveUpdateTotalMoney::readData() {
    parseHeader();
    total = buffer.getLong();
    return !readFailed();
}

/*
 * Takes the card first and the starting chair second, a byte each.
 */
#include "games/chan/CmdReceiveChanBocCai.h"

bool CmdReceiveChanBocCai::readData() {
    parseHeader();
    card = buffer.getByte();
    firstChair = buffer.getByte();
    return !readFailed();
}

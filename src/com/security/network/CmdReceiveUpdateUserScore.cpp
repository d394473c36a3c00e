/*
 * The byte and two longs around money are read and dropped so that valueA and valueB line up.
 */
#include "com/security/network/CmdReceiveUpdateUserScore.h"

bool CmdReceiveUpdateUserScore::readData() {
    parseHeader();
    userId = buffer.getInt();
    buffer.getByte();
    money = buffer.getLong();
    buffer.getLong();
    buffer.getLong();
    valueA = buffer.getInt();
    valueB = buffer.getInt();
    return !readFailed();
}

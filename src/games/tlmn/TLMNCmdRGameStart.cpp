#include "games/tlmn/TLMNCmdRGameStart.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRGameStart::readData() {
    parseHeader();
    if (!roomread::readShortBoolList(buffer, playing)) return false;
    firstByte = buffer.getByte();
    suddenWin = buffer.getBool();
    value = buffer.getInt();
    flag2 = buffer.getBool();
    flag3 = buffer.getBool();
    return !readFailed();
}

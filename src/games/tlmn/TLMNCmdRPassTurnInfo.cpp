#include "games/tlmn/TLMNCmdRPassTurnInfo.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRPassTurnInfo::readData() {
    parseHeader();
    if (!roomread::readShortBoolList(buffer, flags)) return false;
    return !readFailed();
}

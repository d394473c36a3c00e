#include "games/tlmn/TLMNCmdRGameResult.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRGameResult::readData() {
    parseHeader();
    if (!roomread::readShortLongList(buffer, money)) return false;
    if (!roomread::readShortByteList(buffer, ranks)) return false;
    if (!roomread::readShortBoolList(buffer, flags)) return false;
    return !readFailed();
}

#include "games/tlmn/TLMNCmdRGameEnd.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRGameEnd::readData() {
    parseHeader();
    if (!roomread::readShortLongList(buffer, golds)) return false;
    return !readFailed();
}

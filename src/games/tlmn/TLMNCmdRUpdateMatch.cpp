#include "games/tlmn/TLMNCmdRUpdateMatch.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRUpdateMatch::readData() {
    parseHeader();
    buffer.getInt();
    myChair = buffer.getByte();
    buffer.getByte();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!roomread::readShortBoolList(buffer, flags)) return false;
    if (!roomread::readPlayerList(buffer, players)) return false;
    return !readFailed();
}

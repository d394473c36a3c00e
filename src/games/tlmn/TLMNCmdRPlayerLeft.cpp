#include "games/tlmn/TLMNCmdRPlayerLeft.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRPlayerLeft::readData() {
    parseHeader();
    buffer.getByte();
    chair = buffer.getByte();
    buffer.getString();
    return !readFailed();
}

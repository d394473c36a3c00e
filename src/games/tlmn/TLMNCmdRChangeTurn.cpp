#include "games/tlmn/TLMNCmdRChangeTurn.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRChangeTurn::readData() {
    parseHeader();
    chair = buffer.getByte();
    seconds = buffer.getByte();
    newRound = buffer.getBool();
    return !readFailed();
}

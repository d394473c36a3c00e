#include "games/tlmn/TLMNCmdRPassTurn.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRPassTurn::readData() {
    parseHeader();
    chair = buffer.getInt();
    buffer.getBool();
    return !readFailed();
}

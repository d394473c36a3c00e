#include "games/tlmn/TLMNCmdRAutoStart.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRAutoStart::readData() {
    parseHeader();
    seconds = buffer.getInt();
    buffer.getByte();
    return !readFailed();
}

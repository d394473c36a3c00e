#include "games/tlmn/TLMNCmdRNewOwner.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRNewOwner::readData() {
    parseHeader();
    buffer.getByte();
    ownerChair = buffer.getInt();
    return !readFailed();
}

/*
 * Skips two bytes, then reads the card ids and the chair; 0x0103 gives chair 3.
 */
#include "games/tlmn/TLMNCmdRPlayCard.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRPlayCard::readData() {
    parseHeader();
    buffer.getByte();
    buffer.getByte();
    if (!roomread::readShortByteList(buffer, ids)) return false;
    chair = buffer.getInt() & 0xFF;
    return !readFailed();
}

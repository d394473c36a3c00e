/*
 * Skips one leading byte, then reads the card ids as a list.
 */
#include "games/tlmn/TLMNCmdRMyCards.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRMyCards::readData() {
    parseHeader();
    buffer.getByte();
    if (!roomread::readShortByteList(buffer, ids)) return false;
    return !readFailed();
}

/*
 * Reads the player's chair from between two dropped fields, then statuses, flags and player
 * records; a list that fails ends the read at once.
 */
#include "games/tlmn/TLMNCmdRUpdateMatch.h"

#include "games/table/RoomPacketReads.h"
#include "games/table/TableListReads.h"

bool TLMNCmdRUpdateMatch::readData() {
    parseHeader();
    buffer.getInt();
    myChair = buffer.getByte();
    buffer.getByte();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!tableread::readShortList(buffer, 1, flags, tableread::readBoolItem)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    return !readFailed();
}

/*
 * Reads the shared part of the restore body in wire order and stops at the first list that fails,
 * leaving later fields as they were. On success the read position is just past the own chair,
 * where a subclass goes on.
 */
#include "games/table/SheddingReconnect.h"

#include "games/table/RoomPacketReads.h"
#include "games/table/TableListReads.h"

bool SheddingReconnect::readTable() {
    parseHeader();
    bet = buffer.getLong();
    tableIndex = buffer.getInt();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    if (!tableread::readShortList(buffer, 1, passed, tableread::readBoolItem)) return false;
    if (!roomread::readShortByteList(buffer, cardsInHand)) return false;
    if (!roomread::readShortByteList(buffer, myCards)) return false;
    if (!roomread::readShortByteList(buffer, lastCards)) return false;
    turnChair = buffer.getByte();
    turnSeconds = buffer.getByte();
    myChair = buffer.getByte();
    return true;
}

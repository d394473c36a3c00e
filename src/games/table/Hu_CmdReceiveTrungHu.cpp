/*
 * Decodes the jackpot-won packet in wire order; three of the reads only step over values that are
 * not kept.
 */
#include "games/table/Hu_CmdReceiveTrungHu.h"

#include "games/table/RoomPacketReads.h"

bool Hu_CmdReceiveTrungHu::readData() {
    parseHeader();
    buffer.getInt();
    buffer.getString();
    tableIndex = buffer.getInt();
    number = buffer.getInt();
    buffer.getInt();
    headline = buffer.getString();
    cards.clear();
    // An id takes 4 bytes, so a count of 3 needs 12 bytes left.
    const int64_t n = roomread::itemsToRead(buffer, buffer.getShort(), 4);
    if (readFailed() || n < 0) return false;
    cards.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) cards.push_back(buffer.getInt());
    secondLine = buffer.getString();
    amount = buffer.getLong();
    return !readFailed();
}

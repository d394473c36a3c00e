/*
 * Rebuilds the record and status lists from the body, reading unused fields just to reach the next
 * one.
 */
#include "games/chan/CmdReceiveChanUpdateMatch.h"

#include "games/table/RoomPacketReads.h"

bool CmdReceiveChanUpdateMatch::readData() {
    parseHeader();
    records.clear();
    statuses.clear();
    buffer.getInt();
    myChair = buffer.getByte();
    buffer.getByte();
    buffer.getByte();
    buffer.getByte();
    const int64_t n = roomread::itemsToRead(buffer, buffer.getShort(), st_PlayerChan::kSmallestShortRecord);
    if (readFailed() || n < 0) return false;
    records.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        st_PlayerChan p;
        // One bad record ends the read, but the records before it stay in the list, so use them
        // only after a true result.
        if (!p.read(buffer, false)) return false;
        records.push_back(std::move(p));
    }
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    std::vector<int> flags;
    if (!roomread::readShortByteList(buffer, flags)) return false;
    buffer.getLong();
    return !readFailed();
}

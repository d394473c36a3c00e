/*
 * Reads the winner's chair, then pairs of chair and hand kind, eight bytes a pair, and keeps the
 * first six pairs.
 */
#include "games/lieng/LiengCmdResultPoint.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdResultPoint::readData() {
    parseHeader();
    winnerChair = buffer.getInt();
    const bool ok = tableread::readShortList(buffer, 8, entries, [](MessageBuffer& b, Entry& e) {
        e.chair = b.getInt();
        e.handKind = b.getInt();
        return true;
    });
    if (!ok) return false;
    tableread::keepFirst(entries, LiengTable::kChairs);
    return !readFailed();
}

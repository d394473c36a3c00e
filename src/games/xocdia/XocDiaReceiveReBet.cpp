/*
 * Reads a cancelled bet: the chair, the amount given back and the new door totals.
 */
#include "games/xocdia/XocDiaReceiveReBet.h"

#include "games/table/TableListReads.h"
#include "games/xocdia/XocDiaCommandIds.h"

bool XocDiaReceiveReBet::readData() {
    parseHeader();
    chair = buffer.getByte();
    amount = buffer.getInt();
    struct Entry {
        int door = -1;
        int64_t total = 0;
    };
    std::vector<Entry> entries;
    // Nine bytes an entry: a door byte and an eight-byte total.
    if (!tableread::readByteCountList(buffer, 9, entries, [](MessageBuffer& b, Entry& e) {
            e.door = b.getByte();
            e.total = b.getLong();
            return true;
        }))
        return false;
    doors.clear();
    totals.clear();
    for (const Entry& e : entries) {
        // Skips both halves of the entry, so doors[i] still matches totals[i].
        if (!XocDiaTable::validDoor(e.door)) continue;
        doors.push_back(e.door);
        totals.push_back(e.total);
    }
    return !readFailed();
}

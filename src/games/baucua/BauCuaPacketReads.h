#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/table/TableListReads.h"

namespace baucuaread {

inline bool isDoor(int32_t door, int doors) {
    return door >= 0 && door < doors;
}

// A 16-bit count of (door, table total, own total) entries, split into three parallel lists.
// Entries naming no door of the board are skipped in all three.
inline bool readDoorTotals(MessageBuffer& b, int doors, std::vector<int32_t>& doorList,
                           std::vector<int32_t>& totals, std::vector<int32_t>& ownTotals) {
    struct Entry {
        int32_t door = 0, total = 0, own = 0;
    };
    std::vector<Entry> entries;
    const bool ok = tableread::readShortList(b, 12, entries, [](MessageBuffer& mb, Entry& e) {
        e.door = mb.getInt();
        e.total = mb.getInt();
        e.own = mb.getInt();
        return true;
    });
    doorList.clear();
    totals.clear();
    ownTotals.clear();
    if (!ok) return false;
    for (const Entry& e : entries) {
        if (!isDoor(e.door, doors)) continue;
        doorList.push_back(e.door);
        totals.push_back(e.total);
        ownTotals.push_back(e.own);
    }
    return true;
}

// A 16-bit count of chip values.
inline bool readChips(MessageBuffer& b, std::vector<int32_t>& out) {
    return tableread::readShortList(b, 4, out, tableread::readIntItem);
}

}  // namespace baucuaread

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/bacaynguhanh/st_BCNHSlotScore.h"
#include "games/table/TableListReads.h"

// The per-door lists of the room info and the result. Each list is one per door in door order;
// entries past the house's are read and dropped.
namespace bcnhread {

// A 16-bit count of doors, each a 16-bit count of card ids.
inline bool readCards(MessageBuffer& b, std::vector<std::vector<int32_t>>& out) {
    const bool ok = tableread::readShortList(b, 2, out, [](MessageBuffer& mb, std::vector<int32_t>& cards) {
        return tableread::readShortList(mb, 4, cards, tableread::readIntItem);
    });
    tableread::keepFirst(out, BaCayNguHanhTable::kDoors);
    return ok;
}

// A 16-bit count of (short score, bool won) pairs.
inline bool readScores(MessageBuffer& b, std::vector<st_BCNHSlotScore>& out) {
    const bool ok = tableread::readShortList(b, 3, out, [](MessageBuffer& mb, st_BCNHSlotScore& s) {
        s.score = mb.getShort();
        s.win = mb.getBool();
        return true;
    });
    tableread::keepFirst(out, BaCayNguHanhTable::kDoors);
    return ok;
}

// A 16-bit count of doors, each a 16-bit count of won flags, oldest first.
inline bool readHistories(MessageBuffer& b, std::vector<std::vector<bool>>& out) {
    const bool ok = tableread::readShortList(b, 2, out, [](MessageBuffer& mb, std::vector<bool>& wins) {
        return tableread::readShortList(mb, 1, wins, tableread::readBoolItem);
    });
    tableread::keepFirst(out, BaCayNguHanhTable::kDoors);
    return ok;
}

}  // namespace bcnhread

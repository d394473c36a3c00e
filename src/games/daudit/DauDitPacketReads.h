#pragma once

#include <cstddef>
#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/daudit/DauDitCommandIds.h"
#include "games/daudit/st_DauDitDeckInfo.h"
#include "games/daudit/st_DauDitRowResults.h"
#include "games/table/TableListReads.h"

namespace dauditread {

// A 16-bit count of 16-bit values: a row of numbers or a list of positions. Every value is read;
// only a row's worth is kept.
inline bool readShorts(MessageBuffer& b, std::vector<int>& out) {
    if (!tableread::readShortList(b, 2, out, tableread::readShortItem)) return false;
    tableread::keepFirst(out, static_cast<size_t>(DauDitTable::kRowNumbers));
    return true;
}

// `n` lists of shorts, one after the other.
inline bool readShortLists(MessageBuffer& b, size_t n, std::vector<std::vector<int>>& out) {
    out.assign(n, {});
    for (std::vector<int>& list : out)
        if (!readShorts(b, list)) return false;
    return true;
}

// `n` plain shorts.
inline bool readFixedShorts(MessageBuffer& b, size_t n, std::vector<int>& out) {
    if (b.failed() || roomread::itemsToRead(b, static_cast<int64_t>(n), 2) < 0) return false;
    out.assign(n, 0);
    for (int& v : out) v = b.getShort();
    return !b.failed();
}

// chair, opened
constexpr int kDeckBytes = 1 + 1;

inline bool readDeck(MessageBuffer& b, st_DauDitDeckInfo& d) {
    d.chair = b.getByte();
    d.opened = b.getBool();
    if (d.opened) return readShorts(b, d.numbers);
    d.numbers.clear();
    return true;
}

// A byte count of seat records. Every record is read (the results that follow have one entry
// per record); the table bounds the chairs it uses.
inline bool readDecks(MessageBuffer& b, std::vector<st_DauDitDeckInfo>& out) {
    return tableread::readByteCountList(b, kDeckBytes, out, readDeck);
}

// The results block for `n` seat records.
inline bool readResults(MessageBuffer& b, size_t n, st_DauDitRowResults& r) {
    return readFixedShorts(b, n, r.totals) && readFixedShorts(b, n, r.outcomes) &&
           readShortLists(b, n, r.returned) && readShortLists(b, n, r.notReturned);
}

}  // namespace dauditread

#pragma once

#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/maubinh/MauBinhCommandIds.h"
#include "games/table/TableListReads.h"

namespace mbread {

// A 16-bit count of byte card ids, no more than a hand; other ids read as face down.
inline bool readCards(MessageBuffer& b, std::vector<int>& out) {
    if (!tableread::readShortList(b, 1, out, tableread::readByteItem)) return false;
    if (out.size() > static_cast<size_t>(MauBinhTable::kHandCards)) return false;
    for (int& id : out) id = tableread::cardOrFaceDown(id, MauBinhTable::kFaceDownCard);
    return true;
}

// A by-chair list of 64-bit amounts, kept to the table's chairs.
inline bool readChairMoney(MessageBuffer& b, std::vector<int64_t>& out) {
    if (!tableread::readShortList(b, 8, out, tableread::readLongItem)) return false;
    tableread::keepFirst(out, MauBinhTable::kChairs);
    return true;
}

}  // namespace mbread

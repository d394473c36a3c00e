#pragma once

#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/bacay/BaCayCommandIds.h"
#include "games/bacay/st_BaCayDeckInfo.h"
#include "games/table/TableListReads.h"

namespace bacayread {

// A 16-bit count of byte card ids making a whole hand; ids above 51 read as face down. `orNone`
// also takes an empty list.
inline bool readHand(MessageBuffer& b, std::vector<int>& out, bool orNone = false) {
    if (!tableread::readShortList(b, 1, out, tableread::readByteItem)) return false;
    if (out.size() != static_cast<size_t>(BaCayTable::kHandCards) && !(orNone && out.empty())) return false;
    for (int& id : out) id = tableread::cardOrFaceDown(id, BaCayTable::kFaceDownCard);
    return true;
}

// chair, shown, has bet, chicken pot, side-bet status, side-bet level
constexpr int kDeckBytes = 1 + 1 + 1 + 1 + 1 + 4;

inline bool readDeck(MessageBuffer& b, st_BaCayDeckInfo& d) {
    d.chair = b.getByte();
    d.cardsShown = b.getBool();
    if (d.cardsShown) {
        if (!readHand(b, d.cards)) return false;
    } else {
        d.cards.assign(BaCayTable::kHandCards, BaCayTable::kFaceDownCard);
    }
    d.hasBet = b.getBool();
    if (d.hasBet) d.bet = b.getLong();
    d.inChickenPot = b.getBool();
    d.sideBetStatus = b.getByte();
    d.sideBetLevel = b.getInt();
    return true;
}

// A byte count of seat records, kept to the table's chairs.
inline bool readDecks(MessageBuffer& b, std::vector<st_BaCayDeckInfo>& out) {
    if (!tableread::readByteCountList(b, kDeckBytes, out, readDeck)) return false;
    tableread::keepFirst(out, BaCayTable::kChairs);
    return true;
}

// A byte count of 64-bit side-bet levels.
inline bool readLevels(MessageBuffer& b, std::vector<int64_t>& out) {
    return tableread::readByteCountList(b, 8, out, tableread::readLongItem);
}

}  // namespace bacayread

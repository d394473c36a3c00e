#pragma once

#include <vector>

#include "com/security/network/MessageBuffer.h"
#include "games/lieng/LiengCardLogic.h"
#include "games/lieng/LiengCommandIds.h"
#include "games/table/TableListReads.h"

namespace liengread {

constexpr int kCardBytes = 12;

// Three ints; a triple that is no card (three zeros among them) reads as face down.
inline bool readCard(MessageBuffer& b, LiengCardLogic& c) {
    c.id = b.getInt();
    c.value = b.getInt();
    c.suit = b.getInt();
    if (!LiengCardLogic::isCard(c.id, c.suit)) c = LiengCardLogic{};
    return true;
}

// A 16-bit count of cards, no more than a hand.
inline bool readCards(MessageBuffer& b, std::vector<LiengCardLogic>& out) {
    if (!tableread::readShortList(b, kCardBytes, out, readCard)) return false;
    return out.size() <= static_cast<size_t>(LiengTable::kHandCards);
}

}  // namespace liengread

/*
 * Reads the hands to show, each a chair and its cards; a hand whose cards fail to read fails the
 * packet.
 */
#include "games/lieng/LiengCmdREndCards.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdREndCards::readData() {
    parseHeader();
    const bool ok = tableread::readShortList(buffer, 4 + 2, hands, [](MessageBuffer& b, Hand& h) {
        h.chair = b.getInt();
        return liengread::readCards(b, h.cards);
    });
    if (!ok) return false;
    tableread::keepFirst(hands, LiengTable::kChairs);
    return !readFailed();
}

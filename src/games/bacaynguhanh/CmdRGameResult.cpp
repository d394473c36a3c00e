/*
 * Reads three per-door lists, an int list and a closing int in wire order; a list that fails stops
 * the read at once.
 */
#include "games/bacaynguhanh/CmdRGameResult.h"

#include "games/bacaynguhanh/BCNHPacketReads.h"

namespace bcnh {

bool CmdRGameResult::readData() {
    parseHeader();
    if (!bcnhread::readCards(buffer, cards) || !bcnhread::readScores(buffer, scores) ||
        !bcnhread::readHistories(buffer, histories) ||
        !tableread::readShortList(buffer, 4, extraList, tableread::readIntItem))
        return false;
    extraValue = buffer.getInt();
    return !readFailed();
}

}  // namespace bcnh

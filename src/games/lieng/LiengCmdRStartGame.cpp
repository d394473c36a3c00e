/*
 * Reads a hand's opening data; the cards come first, and a bad card list returns before the ante
 * and the other fields are set.
 */
#include "games/lieng/LiengCmdRStartGame.h"

#include "games/lieng/LiengPacketReads.h"

bool LiengCmdRStartGame::readData() {
    parseHeader();
    if (!liengread::readCards(buffer, cards)) return false;
    ante = buffer.getLong();
    unusedInt = buffer.getInt();
    viewInt = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, inHand, tableread::readBoolItem)) return false;
    tableread::keepFirst(inHand, LiengTable::kChairs);
    return !readFailed();
}

/*
 * Reads the card list, two ints and the by-chair flags. A hand of fewer than thirteen cards is
 * accepted here.
 */
#include "games/maubinh/MBCmdRStartGame.h"

#include "games/maubinh/MBPacketReads.h"

bool MBCmdRStartGame::readData() {
    parseHeader();
    if (!mbread::readCards(buffer, cards)) return false;
    unusedInt = buffer.getInt();
    seconds = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, inHand, tableread::readBoolItem)) return false;
    tableread::keepFirst(inHand, MauBinhTable::kChairs);
    return !readFailed();
}

/*
 * Reads the table snapshot strictly in wire order, since each read starts where the previous one
 * stopped. The list readers can fail at once, while short plain fields are caught by the single
 * readFailed check.
 */
#include "games/bacay/BaCayCmdRInfoTableReconnect.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayCmdRInfoTableReconnect::readData() {
    parseHeader();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    unusedByte = buffer.getByte();
    tableBet = buffer.getLong();
    tableNumber = buffer.getInt();
    handPhase = buffer.getByte();
    for (int& v : unusedBytes) v = buffer.getByte();
    myChair = buffer.getByte();
    bankerChair = buffer.getByte();
    stage = buffer.getByte();
    secondsLeft = buffer.getInt();
    chickenPot = buffer.getLong();
    if (!bacayread::readDecks(buffer, decks)) return false;
    if (!bacayread::readHand(buffer, ownCards, true)) return false;
    if (!bacayread::readLevels(buffer, sideBetLevels)) return false;
    if (readFailed()) return false;
    // Both lists are cut to the chair count before comparing, so surplus entries alone cause no
    // mismatch.
    tableread::keepFirst(statuses, BaCayTable::kChairs);
    tableread::keepFirst(players, BaCayTable::kChairs);
    return statuses.size() == players.size();
}

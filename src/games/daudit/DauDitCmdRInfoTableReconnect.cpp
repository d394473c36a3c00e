/*
 * Reads the table's state in wire order, so no read may be moved or dropped, not even the unused
 * bytes. A list that fails ends the read at once, while the plain fields are checked together by
 * readFailed.
 */
#include "games/daudit/DauDitCmdRInfoTableReconnect.h"

#include "games/daudit/DauDitPacketReads.h"

bool DauDitCmdRInfoTableReconnect::readData() {
    parseHeader();
    if (!roomread::readShortByteList(buffer, statuses)) return false;
    if (!tableread::readPlayers(buffer, players)) return false;
    unusedByte = buffer.getByte();
    tableBet = buffer.getLong();
    tableNumber = buffer.getInt();
    phase = buffer.getByte();
    roomValueA = buffer.getByte();
    unusedByte2 = buffer.getByte();
    roomValueB = buffer.getByte();
    myChair = buffer.getByte();
    bankerChair = buffer.getByte();
    option = buffer.getShort();
    pot = buffer.getLong();
    optionChosen = buffer.getBool();
    stage = buffer.getByte();
    secondsLeft = buffer.getInt();
    if (!dauditread::readDecks(buffer, decks)) return false;
    hasResults = buffer.getBool();
    // The results are read against the deck count, so the decks must come first.
    if (hasResults && !dauditread::readResults(buffer, decks.size(), results)) return false;
    // The receiver's own numbers come as bytes.
    if (!roomread::readShortByteList(buffer, ownNumbers)) return false;
    if (readFailed()) return false;
    // Cut only after the last read, since the reads themselves must pass over each entry sent.
    tableread::keepFirst(ownNumbers, static_cast<size_t>(DauDitTable::kRowNumbers));
    tableread::keepFirst(statuses, DauDitTable::kChairs);
    tableread::keepFirst(players, DauDitTable::kChairs);
    return statuses.size() == players.size();
}

/*
 * Reads the receiver's cards, the dealer and blinds, then two by-chair lists, which are cut to the
 * table's chairs.
 */
#include "games/poker/CmdReceivePokerStartGame.h"

#include "games/poker/PokerCommandIds.h"
#include "games/table/TableListReads.h"

bool CmdReceivePokerStartGame::readData() {
    parseHeader();
    if (!tableread::readShortList(buffer, 4, holeCards, tableread::readIntItem)) return false;
    // Too many hole cards reject the packet, unlike surplus chairs, which are dropped.
    if (holeCards.size() > static_cast<size_t>(PokerTable::kHoleCards)) return false;
    // An id outside the deck, such as 52, becomes kFaceDownCard.
    for (int& id : holeCards) id = tableread::cardOrFaceDown(id, PokerTable::kFaceDownCard);
    dealerChair = buffer.getShort();
    smallBlindChair = buffer.getShort();
    bigBlindChair = buffer.getShort();
    smallBlind = buffer.getInt();
    bigBlind = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, inHand, tableread::readBoolItem)) return false;
    if (!tableread::readShortList(buffer, 2, startStates, tableread::readShortItem)) return false;
    tableread::keepFirst(inHand, PokerTable::kChairs);
    tableread::keepFirst(startStates, PokerTable::kChairs);
    return !readFailed();
}

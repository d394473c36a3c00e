/*
 * Reads the street, then its cards, refusing a list longer than kFlopCards whatever the street is.
 */
#include "games/poker/CmdReceivePokerCommunityCards.h"

#include "games/poker/PokerCommandIds.h"
#include "games/poker/PokerPot.h"

bool CmdReceivePokerCommunityCards::readData() {
    parseHeader();
    street = buffer.getShort();
    if (!pokerread::readCards(buffer, PokerTable::kFlopCards, cards)) return false;
    return !readFailed();
}

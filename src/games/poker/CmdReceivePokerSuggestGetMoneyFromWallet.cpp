/*
 * Reads the buy-in limits as ints but gold as a long, then the top-up byte and chair.
 */
#include "games/poker/CmdReceivePokerSuggestGetMoneyFromWallet.h"

bool CmdReceivePokerSuggestGetMoneyFromWallet::readData() {
    parseHeader();
    minBuyIn = buffer.getInt();
    maxBuyIn = buffer.getInt();
    gold = buffer.getLong();
    autoTopUp = buffer.getByte();
    chair = buffer.getShort();
    return !readFailed();
}

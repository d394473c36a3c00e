/*
 * Reads the bought amount first, then the buyer's chair number.
 */
#include "games/poker/CmdReceivePokerGetMoneyFromWallet.h"

bool CmdReceivePokerGetMoneyFromWallet::readData() {
    parseHeader();
    money = buffer.getInt();
    chair = buffer.getShort();
    return !readFailed();
}

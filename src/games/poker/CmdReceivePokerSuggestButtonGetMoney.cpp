/*
 * Inherits readData unchanged, so both top-up offers are parsed alike.
 */
#include "games/poker/CmdReceivePokerSuggestButtonGetMoney.h"

CmdReceivePokerSuggestButtonGetMoney::CmdReceivePokerSuggestButtonGetMoney(const char* bytes, int length)
    : CmdReceivePokerSuggestGetMoneyFromWallet(bytes, length) {}

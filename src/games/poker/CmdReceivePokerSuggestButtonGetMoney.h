#pragma once

#include "games/poker/CmdReceivePokerSuggestGetMoneyFromWallet.h"

// 3032: the top-up offer behind the table's buy-more button; laid out as 3023.
class CmdReceivePokerSuggestButtonGetMoney : public CmdReceivePokerSuggestGetMoneyFromWallet {
public:
    CmdReceivePokerSuggestButtonGetMoney(const char* bytes, int length);
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3023: the server offers a top-up of the table chips.
class CmdReceivePokerSuggestGetMoneyFromWallet : public CPacket {
public:
    CmdReceivePokerSuggestGetMoneyFromWallet(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t minBuyIn = 0;
    int32_t maxBuyIn = 0;
    int64_t gold = 0;   // outside the table
    int autoTopUp = 0;  // 1 on
    int chair = 0;
};

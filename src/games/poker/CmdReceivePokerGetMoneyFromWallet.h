#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3020: chips bought at the table.
class CmdReceivePokerGetMoneyFromWallet : public CPacket {
public:
    CmdReceivePokerGetMoneyFromWallet(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t money = 0;  // added to the table chips
    int chair = 0;
};

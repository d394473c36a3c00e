#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3020 to the server: buy more chips at the table.
class CmdSendPokerGetMoneyFromWallet : public CPacket {
public:
    CmdSendPokerGetMoneyFromWallet();
    // Writes the amount, the automatic top-up flag and the chair, then packs.
    void putData();

    int32_t amount = 0;
    bool autoTopUp = false;
    int chair = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 2103: join a Poker table at bet level `betIndex` bringing `amount` gold; `autoTopUp` tops the
// chips up again from the player's gold. The wire field of the amount is 32 bits: an amount
// that does not fit goes out as 0, which the server refuses.
class CmdSendJoinPokerBet : public CPacket {
public:
    CmdSendJoinPokerBet(int betIndex, int64_t amount, bool autoTopUp);
    void putData();

    int betIndex = 0;
    int64_t amount = 0;
    bool autoTopUp = false;
};

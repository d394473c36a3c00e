#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8902: a safe-box move: amount and action (1 deposit into the box, 0 withdraw).
class CmdSendCashAction : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kCashAction;
    CmdSendCashAction(int32_t amt, int32_t act);
    void putData();

    static constexpr int32_t kDeposit = 1;
    static constexpr int32_t kWithdraw = 0;
    int32_t amount = 0;
    int32_t action = kDeposit;
};

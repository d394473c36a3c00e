/*
 * Declares the transfer request that putData writes as two ints.
 */
#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8901: gold to another player: receiver id, amount.
class CmdSendTranferGold : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTranferGold;
    CmdSendTranferGold(int32_t r, int32_t a);
    void putData();

    int32_t receiver = 0;
    // 32 bits: one transfer carries at most 2147483647.
    int32_t amount = 0;
};

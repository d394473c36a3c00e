#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8902: result of a safe-box deposit or withdrawal.
class CmdReceiveCashAction : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kCashAction;
    CmdReceiveCashAction(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t status = 0;   // 0 done
    std::string message;  // worded by the server
    int32_t amount = 0;
    int64_t gold = 0;
    int64_t safeGold = 0;
};

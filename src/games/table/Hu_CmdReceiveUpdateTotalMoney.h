#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 8612: the jackpot's total.
class Hu_CmdReceiveUpdateTotalMoney : public CPacket {
public:
    Hu_CmdReceiveUpdateTotalMoney(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int64_t total = 0;
};

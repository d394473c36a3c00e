#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 9001: gold given (or, negative, taken) and a level: long money, long 0, long level.
class CmdSendCheatMoney : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kCheatMoney;
    CmdSendCheatMoney(int64_t money, int64_t level);
    void putData();

    int64_t money = 0;
    int64_t level = 0;
};

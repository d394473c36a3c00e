#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8720: the result of a spin.
class MP_ReceiveRollResult : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kMiniPokerRoll;
    MP_ReceiveRollResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the card count is out of range.
    bool readData();

    int32_t bet = 0;
    int type = 0;  // combination
    int64_t won = 0;
    int flag = 0;  // not passed on
    std::vector<int8_t> cards;
    int32_t spinNumber = 0;
    std::string text;
};

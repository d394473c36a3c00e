#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 8611: somebody won the jackpot. Card ids outside 0..51 are face-down cards.
class Hu_CmdReceiveTrungHu : public CPacket {
public:
    Hu_CmdReceiveTrungHu(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the card list holds fewer ids than its count.
    bool readData();

    int32_t tableIndex = 0;  // 0-based; shown plus 1
    int32_t number = 0;
    std::string headline;
    std::vector<int32_t> cards;
    std::string secondLine;
    int64_t amount = 0;
};

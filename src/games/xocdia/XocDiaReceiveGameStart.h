#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3014: a round starts; the banker chair is on the wire only when a banker plays.
class XocDiaReceiveGameStart : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    bool hasBanker = false;
    int32_t bankerChair = -1;
    int32_t unused = 0;
    int32_t seconds = 0;
    std::vector<bool> playing;  // per chair
};

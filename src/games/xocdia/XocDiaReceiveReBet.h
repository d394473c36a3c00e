#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3305: a player's bets were cancelled.
class XocDiaReceiveReBet : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int chair = -1;
    int32_t amount = 0;  // given back
    std::vector<int> doors;
    std::vector<int64_t> totals;  // new table total on each of doors
};

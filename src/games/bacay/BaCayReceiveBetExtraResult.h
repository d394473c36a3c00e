#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/bacay/st_BaCayGameResult.h"

// 3308: the results of the side bets.
class BaCayReceiveBetExtraResult : public CPacket {
public:
    BaCayReceiveBetExtraResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    std::vector<st_BaCayGameResult> results;  // at most one per chair
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/bacay/st_BaCayGameResult.h"

// 3312: the hand's results: chicken pot, banker and every seat.
class BaCayNotifyGameResult : public CPacket {
public:
    BaCayNotifyGameResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int chickenWinnerChair = 0;
    int64_t chickenPot = 0;
    int bankerChair = 0;
    int64_t bankerAmount = 0;
    int bankerBadge = 0;
    int32_t bankerPoints = 0;
    int spare = 0;
    std::vector<st_BaCayGameResult> results;  // at most one per chair
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/daudit/st_DauDitGameResult.h"

// 3312: the hand's result record. The table reads it whole and shows only the result title.
class DauDitNotifyGameResult : public CPacket {
public:
    DauDitNotifyGameResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int64_t valueA = 0;
    int chair = 0;
    int64_t valueB = 0;
    int byteA = 0;
    int shortA = 0;
    int byteB = 0;
    std::vector<st_DauDitGameResult> results;  // at most one per chair
};

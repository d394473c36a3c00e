#pragma once

#include "games/table/SheddingReconnect.h"

// 3900 at a Tien Len table; `passed` marks the chairs passed in this round.
class TLMNCmdRReconnect : public SheddingReconnect {
public:
    TLMNCmdRReconnect(const char* bytes, int length) : SheddingReconnect(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int roomByte = 0;
    int winLoseFlag = 0;
};

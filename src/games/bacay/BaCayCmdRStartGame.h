#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3014: a hand starts.
class BaCayCmdRStartGame : public CPacket {
public:
    BaCayCmdRStartGame(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int32_t unusedInts[3] = {0, 0, 0};
    std::vector<bool> playing;  // by chair
    int32_t betCap = 0;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3014: a hand starts. The first flag says an instant win is announced in it.
class TLMNCmdRGameStart : public CPacket {
public:
    TLMNCmdRGameStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<bool> playing;  // not used by the table
    int firstByte = 0;
    bool suddenWin = false;
    int32_t value = 0;
    bool flag2 = false;
    bool flag3 = false;
};

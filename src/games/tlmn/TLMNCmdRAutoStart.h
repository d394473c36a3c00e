#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3012: the next hand starts by itself in so many seconds.
class TLMNCmdRAutoStart : public CPacket {
public:
    TLMNCmdRAutoStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int32_t seconds = 0;
};

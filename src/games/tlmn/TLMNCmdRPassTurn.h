#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3022: a chair passed.
class TLMNCmdRPassTurn : public CPacket {
public:
    TLMNCmdRPassTurn(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int32_t chair = 0;
};

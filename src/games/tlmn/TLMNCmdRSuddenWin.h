#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3019: a player wins the hand outright on the deal, of this kind.
class TLMNCmdRSuddenWin : public CPacket {
public:
    TLMNCmdRSuddenWin(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int32_t chair = 0;
    int kind = 0;
};

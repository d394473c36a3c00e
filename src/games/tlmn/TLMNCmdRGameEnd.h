#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3015: the hand is over.
class TLMNCmdRGameEnd : public CPacket {
public:
    TLMNCmdRGameEnd(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<int64_t> golds;  // not used by the table
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3016: the results of a hand, per chair: money change, rank and the lost-all flag.
class TLMNCmdRGameResult : public CPacket {
public:
    TLMNCmdRGameResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<int64_t> money;
    std::vector<int> ranks;
    std::vector<bool> flags;
};

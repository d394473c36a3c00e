#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3023: per chair, whether passing is closed to it.
class TLMNCmdRPassTurnInfo : public CPacket {
public:
    TLMNCmdRPassTurnInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<bool> flags;
};

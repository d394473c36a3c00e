#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3021: a chair played these cards. Only the low byte of the chair's int counts.
class TLMNCmdRPlayCard : public CPacket {
public:
    TLMNCmdRPlayCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<int> ids;
    int chair = 0;
};

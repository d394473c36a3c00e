#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3020: the player's own cards.
class TLMNCmdRMyCards : public CPacket {
public:
    TLMNCmdRMyCards(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<int> ids;
};

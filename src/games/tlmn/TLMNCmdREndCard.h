#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3028: the cards a player still holds when the hand ends.
class TLMNCmdREndCard : public CPacket {
public:
    static constexpr int kMaxCards = 13;

    TLMNCmdREndCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count is outside 0..13: no hand holds more.
    bool readData();

    int32_t chair = 0;
    std::vector<int> ids;
};

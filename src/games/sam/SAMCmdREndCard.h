#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3028 at a Sam table: the cards a player still holds when the hand ends.
class SAMCmdREndCard : public CPacket {
public:
    static constexpr int kMaxCards = 10;

    SAMCmdREndCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, or the count or the list is more than a hand holds.
    bool readData();

    int32_t chair = 0;
    int32_t count = 0;
    std::vector<int> ids;
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3301: a seat turns its cards face up.
class BaCayReceivePlayerShowCard : public CPacket {
public:
    BaCayReceivePlayerShowCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the hand is not three cards.
    bool readData();

    int chair = 0;
    std::vector<int> cards;  // three; ids above 51 face down
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3304: the player's own cards, with the seconds left.
class BaCayReceivePlayerCard : public CPacket {
public:
    BaCayReceivePlayerCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the hand is not three cards.
    bool readData();

    std::vector<int> cards;  // three; ids above 51 face down
    int32_t seconds = 0;
};

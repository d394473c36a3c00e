#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3014: a hand starts with the receiver's own cards.
class MBCmdRStartGame : public CPacket {
public:
    MBCmdRStartGame(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or more than a hand of cards comes.
    bool readData();

    std::vector<int> cards;  // thirteen; ids outside 0..51 face down
    int32_t unusedInt = 0;
    int32_t seconds = 0;       // to arrange
    std::vector<bool> inHand;  // by chair
};

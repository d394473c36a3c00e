#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3014: a hand starts with the receiver's own cards.
class LiengCmdRStartGame : public CPacket {
public:
    LiengCmdRStartGame(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or more than three cards come.
    bool readData();

    std::vector<LiengCardLogic> cards;  // three
    int64_t ante = 0;                   // paid by every playing seat
    int32_t unusedInt = 0;
    int32_t viewInt = 0;
    std::vector<bool> inHand;  // by chair
};

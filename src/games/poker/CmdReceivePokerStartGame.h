#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3014: a hand starts: the receiver's hole cards, the dealer and the blinds.
class CmdReceivePokerStartGame : public CPacket {
public:
    CmdReceivePokerStartGame(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or more than two hole cards come.
    bool readData();

    std::vector<int> holeCards;  // ids outside 0..51 face down
    int dealerChair = 0;
    int smallBlindChair = 0;
    int bigBlindChair = 0;
    int32_t smallBlind = 0;
    int32_t bigBlind = 0;
    std::vector<bool> inHand;      // by chair
    std::vector<int> startStates;  // by chair; -2 posts a big blind
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 3022: board cards of a street.
class CmdReceivePokerCommunityCards : public CPacket {
public:
    CmdReceivePokerCommunityCards(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or more cards come than a street deals.
    bool readData();

    int street = 0;          // 2 flop, 3 turn, 4 river
    std::vector<int> cards;  // three for the flop, one otherwise; ids outside 0..51 face down
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 3022: the player's own hand.
class CmdReceiveChanNotifyUpdateMyCard : public CPacket {
public:
    CmdReceiveChanNotifyUpdateMyCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the list holds fewer items than its count. Only real
    // cards (0..99) are kept: 100 marks a place without a card.
    bool readData();

    std::vector<int> cards;
};

#pragma once

#include "com/security/network/CPacket.h"

// 3014: a hand starts; one chair picks the first pile.
class CmdReceiveChanNotifyGameStart : public CPacket {
public:
    CmdReceiveChanNotifyGameStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the flag list holds fewer items than its count.
    bool readData();

    int firstPileChair = 0;
    // Seconds the picker has for the first pile.
    int seconds = 0;
};

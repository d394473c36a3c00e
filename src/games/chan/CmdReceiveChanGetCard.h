#pragma once

#include "com/security/network/CPacket.h"

// 3017: a seat ate the last card with one of its hand cards.
class CmdReceiveChanGetCard : public CPacket {
public:
    CmdReceiveChanGetCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    // whose throw row held the eaten card
    int sourceChair = 0;
    int eaterChair = 0;
    int eatenCard = 0;
    int handCard = 0;
    // the eater's turn time
    int seconds = 0;
    // a rule violation, 0 for none
    int code = 0;
};

#pragma once

#include "com/security/network/CPacket.h"

// 3018: a seat threw a card into a throw row.
class CmdReceiveChanThrowCard : public CPacket {
public:
    CmdReceiveChanThrowCard(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int throwerChair = 0;
    // whose throw row takes the card
    int receiverChair = 0;
    int card = 0;
    // a rule violation, 0 for none
    int code = 0;
};

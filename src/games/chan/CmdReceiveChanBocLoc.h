#pragma once

#include "com/security/network/CPacket.h"

// 3040: a seat drew a card from the pile.
class CmdReceiveChanBocLoc : public CPacket {
public:
    CmdReceiveChanBocLoc(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int card = 0;
    int seconds = 0;
};

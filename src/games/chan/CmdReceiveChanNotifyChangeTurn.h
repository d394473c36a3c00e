#pragma once

#include "com/security/network/CPacket.h"

// 3023: the turn passes to a chair.
class CmdReceiveChanNotifyChangeTurn : public CPacket {
public:
    CmdReceiveChanNotifyChangeTurn(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int seconds = 0;
    // the seat may take a card (eat or draw)
    bool mayEat = false;
    bool mayChiu = false;
};

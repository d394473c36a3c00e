#pragma once

#include "com/security/network/CPacket.h"

// 3025: a seat declared a win.
class CmdReceiveChanNotifyU : public CPacket {
public:
    CmdReceiveChanNotifyU(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int seconds = 0;
    // won with the dealt hand
    bool dealtWin = false;
};

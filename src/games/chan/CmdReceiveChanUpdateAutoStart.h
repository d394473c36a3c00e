#pragma once

#include "com/security/network/CPacket.h"

// 3012: the server's automatic start.
class CmdReceiveChanUpdateAutoStart : public CPacket {
public:
    CmdReceiveChanUpdateAutoStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    // above 10: the table starts by itself
    int value = 0;
};

#pragma once

#include "com/security/network/CPacket.h"

// 3039: the first pile was picked.
class CmdReceiveChanBocCai : public CPacket {
public:
    CmdReceiveChanBocCai(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    // the turned-up card
    int card = 0;
    // the chair that plays first
    int firstChair = 0;
};

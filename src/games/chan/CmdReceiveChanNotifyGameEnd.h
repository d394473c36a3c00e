#pragma once

#include "com/security/network/CPacket.h"

// 3015: the hand is over. Nothing is read from the body.
class CmdReceiveChanNotifyGameEnd : public CPacket {
public:
    CmdReceiveChanNotifyGameEnd(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData() {
        parseHeader();
        return !readFailed();
    }
};

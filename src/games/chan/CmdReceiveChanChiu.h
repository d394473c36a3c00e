#pragma once

#include "com/security/network/CPacket.h"

// 3036: a seat called chiu; the table shows nothing of it. Nothing is read from the body.
class CmdReceiveChanChiu : public CPacket {
public:
    CmdReceiveChanChiu(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData() {
        parseHeader();
        return !readFailed();
    }
};

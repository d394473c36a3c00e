#pragma once

#include "com/security/network/CPacket.h"

// 3032, 3033 and 3036: the chair that declared Sam, made it, or declined.
class SAMCmdRSamChair : public CPacket {
public:
    SAMCmdRSamChair(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData() {
        parseHeader();
        chair = buffer.getByte();
        return !readFailed();
    }

    int chair = 0;
};

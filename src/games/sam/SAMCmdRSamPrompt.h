#pragma once

#include "com/security/network/CPacket.h"

// 3035: the declare prompt opens for this many seconds.
class SAMCmdRSamPrompt : public CPacket {
public:
    SAMCmdRSamPrompt(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData() {
        parseHeader();
        seconds = buffer.getByte();
        return !readFailed();
    }

    int seconds = 0;
};

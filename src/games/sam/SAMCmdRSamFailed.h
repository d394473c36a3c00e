/*
 * Reads two chairs of one byte each; the declarer comes first, then the blocker, and the order of
 * the reads must stay so.
 */
#pragma once

#include "com/security/network/CPacket.h"

// 3034: the declarer was beaten, and by whom.
class SAMCmdRSamFailed : public CPacket {
public:
    SAMCmdRSamFailed(const char* bytes, int length) : CPacket(bytes, length) {}
    bool readData() {
        parseHeader();
        declarer = buffer.getByte();
        blocker = buffer.getByte();
        return !readFailed();
    }

    int declarer = 0;
    int blocker = 0;
};

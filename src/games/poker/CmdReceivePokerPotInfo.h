#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3031: the current pot.
class CmdReceivePokerPotInfo : public CPacket {
public:
    CmdReceivePokerPotInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int64_t pot = 0;
};

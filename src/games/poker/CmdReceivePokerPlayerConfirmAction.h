#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3025: the server answers a pre-selected action.
class CmdReceivePokerPlayerConfirmAction : public CPacket {
public:
    CmdReceivePokerPlayerConfirmAction(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int actionTag = 0;  // 0 to 7
    int keep = 0;       // 1: the pre-selection stays, else it is dropped
};

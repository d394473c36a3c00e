#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3019: a player acted.
class CmdReceivePokerPlayerAction : public CPacket {
public:
    CmdReceivePokerPlayerAction(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int action = 0;     // action code
    int32_t money = 0;  // put in
};

#pragma once

#include "com/security/network/CPacket.h"

// 3008: a player left the table.
class CmdReceiveChanUserExitRoom : public CPacket {
public:
    CmdReceiveChanUserExitRoom(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    // 0..3 for a seat; anything else names no seat
    int chair = 0;
};

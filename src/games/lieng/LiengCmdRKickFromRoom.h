#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3010: a player was removed from the table, with the reason.
class LiengCmdRKickFromRoom : public CPacket {
public:
    LiengCmdRKickFromRoom(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    int reason = 0;
};

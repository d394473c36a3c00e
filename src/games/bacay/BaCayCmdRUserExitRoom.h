#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3008: a player left the table.
class BaCayCmdRUserExitRoom : public CPacket {
public:
    BaCayCmdRUserExitRoom(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
};

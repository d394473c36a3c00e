#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3010: a player is kicked.
class XocDiaCmdRKickFromRoom : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int chair = -1;
    int reason = 0;
};

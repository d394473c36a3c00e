#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3008: a player left.
class XocDiaCmdRUserExitRoom : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int chair = -1;
};

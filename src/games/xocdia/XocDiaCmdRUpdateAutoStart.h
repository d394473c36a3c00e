#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3012: the automatic start counts down.
class XocDiaCmdRUpdateAutoStart : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    bool flag = false;
    int32_t seconds = 0;
};

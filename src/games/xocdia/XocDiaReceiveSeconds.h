#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3308: the selling phase starts.
class XocDiaReceiveSeconds : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int32_t seconds = 0;
};

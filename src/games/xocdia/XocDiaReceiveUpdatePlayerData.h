#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3320: a seat's gold.
class XocDiaReceiveUpdatePlayerData : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int chair = -1;
    int64_t gold = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3303, 3306, 3315: one byte (a refusal code or a door code).
class XocDiaReceiveByte : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int value = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3325: the seconds left for the banker's choice.
class DauDitReceiveTimeChoiceBong : public CPacket {
public:
    DauDitReceiveTimeChoiceBong(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t seconds = 0;
};

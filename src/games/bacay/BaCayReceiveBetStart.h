#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3305: betting opens.
class BaCayReceiveBetStart : public CPacket {
public:
    BaCayReceiveBetStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t seconds = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3313: a bet was refused.
class BaCayReceiveBetError : public CPacket {
public:
    BaCayReceiveBetError(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int unusedByte = 0;
    int error = 0;  // 1 and 2 have texts
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3311: the banker changed.
class BaCayReceiveChangeDealer : public CPacket {
public:
    BaCayReceiveChangeDealer(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int bankerChair = 0;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3024: money moved by a chop: chair A's change and chair B's.
class TLMNCmdRChopMoney : public CPacket {
public:
    TLMNCmdRChopMoney(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int64_t amountA = 0;
    int chairA = 0;
    int chairB = 0;
    int64_t amountB = 0;
};

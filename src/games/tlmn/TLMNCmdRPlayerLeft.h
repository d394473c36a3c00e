#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3008: a player left the table; chair 255 names nobody.
class TLMNCmdRPlayerLeft : public CPacket {
public:
    TLMNCmdRPlayerLeft(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int chair = 0;
};

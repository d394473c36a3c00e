#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3010: a player was sent away from the table, with the reason.
class TLMNCmdRKick : public CPacket {
public:
    TLMNCmdRKick(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int chair = 0;
    int reason = 0;
};

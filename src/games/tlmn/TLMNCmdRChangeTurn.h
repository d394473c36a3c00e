#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"

// 3018: the turn goes to a chair for so many seconds, maybe opening a new round.
class TLMNCmdRChangeTurn : public CPacket {
public:
    TLMNCmdRChangeTurn(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int chair = 0;
    int seconds = 0;
    bool newRound = false;
};

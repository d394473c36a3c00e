#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3310: the banker contest: each chair's card and the new banker.
class BaCayReceiveThiChuongResult : public CPacket {
public:
    BaCayReceiveThiChuongResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    struct Draw {
        int chair = 0;
        int card = 0;  // above 51 face down
    };
    int winnerChair = 0;        // the new banker
    std::vector<Draw> draws;    // at most one per chair
    std::vector<bool> playing;  // by chair
};

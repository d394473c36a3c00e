#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3028: the hands shown at the end.
class LiengCmdREndCards : public CPacket {
public:
    LiengCmdREndCards(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or a hand holds more than three cards.
    bool readData();

    struct Hand {
        int32_t chair = 0;
        std::vector<LiengCardLogic> cards;
    };
    std::vector<Hand> hands;  // at most one per chair
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3101: the table as a watching player sees it.
class MBCmdRViewInfo : public CPacket {
public:
    MBCmdRViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or a chair holds more than a hand.
    // The by-chair lists keep their first four entries.
    bool readData();

    int phase = 0;  // 1 arranging, 2 comparing
    int32_t secondsLeft = 0;
    std::vector<bool> holdsCards;         // by chair
    std::vector<bool> sentArrangement;    // by chair
    std::vector<int> statuses;            // by chair
    std::vector<int> handKinds;           // by chair
    std::vector<std::vector<int>> cards;  // by chair; ids outside 0..51 face down
    int chiShown = 0;                     // chi already shown
};

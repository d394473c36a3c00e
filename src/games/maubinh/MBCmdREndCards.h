#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3028: a chair's arranged hand shown at the end.
class MBCmdREndCards : public CPacket {
public:
    MBCmdREndCards(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the hand is not thirteen cards.
    bool readData();

    std::vector<int> cards;  // thirteen in slot order: chi 3, chi 2, chi 1
    int unusedByte = 0;
    int chair = 0;
    int handKind = 0;
};

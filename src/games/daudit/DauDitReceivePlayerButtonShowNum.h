#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 3324: the rows of the seats that opened all their numbers.
class DauDitReceivePlayerButtonShowNum : public CPacket {
public:
    DauDitReceivePlayerButtonShowNum(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    std::vector<int> chairs;
    std::vector<std::vector<int>> rows;  // one per chair
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 3304: the receiver's own row.
class DauDitReceivePlayerNumbers : public CPacket {
public:
    DauDitReceivePlayerNumbers(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    std::vector<int> numbers;  // at most a row
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3301: the hand's results: every listed seat's row, total, outcome and marked positions, the tie
// flag and the money each winner takes.
class DauDitReceivePlayerShowNum : public CPacket {
public:
    DauDitReceivePlayerShowNum(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    std::vector<int> chairs;
    std::vector<std::vector<int>> rows;
    std::vector<int> totals;
    std::vector<int> outcomes;  // 1 win, 2 tie, 0 loss
    std::vector<std::vector<int>> returned;
    std::vector<std::vector<int>> notReturned;
    bool tie = false;
    int64_t moneyWon = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3014: a hand starts: the banker, the seconds of the banker's choice, who plays and each seat's
// stake.
class DauDitCmdStartGame : public CPacket {
public:
    DauDitCmdStartGame(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    int bankerChair = 0;  // sent as a short, held as a byte
    int32_t unusedA = 0;
    int32_t seconds = 0;
    std::vector<bool> playing;  // by chair
    int32_t unusedB = 0;
    std::vector<int64_t> moneyChanges;  // by chair; the pot grows by their negation
};

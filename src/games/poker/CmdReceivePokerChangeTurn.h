#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3024: whose turn it is, what the turn costs and which actions are allowed.
class CmdReceivePokerChangeTurn : public CPacket {
public:
    CmdReceivePokerChangeTurn(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the flag count does not fit.
    bool readData();

    // Whether action tag 0 to 7 is allowed; a tag the list does not reach is not.
    bool isAllowed(int tag) const;

    int chair = 0;
    int32_t seconds = 0;
    int32_t callMoney = 0;
    int32_t minRaise = 0;
    std::vector<int> actionFlags;  // by action tag, at most eight; non-zero allowed
    int preselectedTag = -1;       // 0 to 7; -1 or 8 for none
    int64_t halfPot = 0;
    int64_t twoThirdsPot = 0;
    int64_t maxBet = 0;
    int64_t allIn = 0;
};

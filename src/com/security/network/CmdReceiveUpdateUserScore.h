#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1007: a player's money and two counters after a hand.
class CmdReceiveUpdateUserScore : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kUserScore;
    CmdReceiveUpdateUserScore(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t userId = 0;
    int64_t money = 0;
    int32_t valueA = 0;  // games won
    int32_t valueB = 0;  // games lost
};

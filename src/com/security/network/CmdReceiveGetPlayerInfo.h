/*
 * Holds the player record that readData fills from a received body. The fields keep their zero or
 * empty defaults until then, and a false return may leave some of them set.
 */
#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1001: the logged-in player.
class CmdReceiveGetPlayerInfo : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kPlayerInfo;
    CmdReceiveGetPlayerInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    std::string avatarURL;
    int32_t userId = 0;
    std::string displayName;
    int64_t gold = 0;
    int64_t coin = 0;
    int64_t exp = 0;
    int32_t winCount = 0;
    int32_t loseCount = 0;
};

#pragma once

#include <cstdint>
#include <string>

// The player in one chair of a table, as the join packets carry it. Money stays 64-bit.
struct st_PlayerFull {
    std::string avatarUrl;  // empty: use avatarId
    int32_t userId = -1;    // low byte 255 (such as -1): nobody in the chair
    std::string displayName;
    int64_t gold = 0;
    int64_t totalGold = 0;  // a second amount; Poker keeps the running total in it
    int32_t serverValueA = 0;
    int32_t serverValueB = 0;
    int32_t avatarIdCopy = 0;  // the same value as avatarId
    std::string serverString;
    int32_t chair = 0;     // 0-based
    int32_t avatarId = 0;  // 0 default picture, 1 to 6 built-in avatars

    bool isEmpty() const { return (userId & 0xFF) == 0xFF; }
};

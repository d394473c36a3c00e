#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3019: a player acted.
class LiengCmdRPlayerAction : public CPacket {
public:
    LiengCmdRPlayerAction(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int32_t chair = 0;
    int32_t type = 0;    // 1 fold, 2 follow, 3 raise
    int64_t amount = 0;  // put in
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3024: whose turn it is and which buttons are enabled.
class LiengCmdRChangeTurn : public CPacket {
public:
    LiengCmdRChangeTurn(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit; flags past the fourth are dropped.
    bool readData();

    // Whether button 0 fold, 1 raise, 2 raise x20 or 3 follow is enabled; a missing flag is not.
    bool isEnabled(int button) const;

    int32_t chair = 0;
    int32_t seconds = 0;
    std::vector<int32_t> flags;  // at most four; 1 enabled
};

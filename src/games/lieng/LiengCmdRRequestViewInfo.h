#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/lieng/LiengCardLogic.h"

// 3100 from the server: read, with no effect on the table.
class LiengCmdRRequestViewInfo : public CPacket {
public:
    LiengCmdRRequestViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    int byteField = 0;
    int32_t intField = 0;
    std::vector<int> firstBytes;
    std::vector<int> secondBytes;
};

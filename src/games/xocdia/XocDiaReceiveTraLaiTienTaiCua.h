#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/xocdia/st_XocDiaBetInfo.h"

// 3313: money given back on a door.
class XocDiaReceiveTraLaiTienTaiCua : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int door = -1;
    int32_t total = 0;
    std::vector<st_XocDiaBetInfo> refunds;
};

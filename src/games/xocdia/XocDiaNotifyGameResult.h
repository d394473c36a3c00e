#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/xocdia/st_XocDiaGameResult.h"

// 3312: the result and the money of every seat.
class XocDiaNotifyGameResult : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    int result = -1;
    bool hasBanker = false;
    st_XocDiaGameResult banker;
    std::vector<st_XocDiaGameResult> bettors;
};

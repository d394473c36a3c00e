#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"
#include "games/xocdia/st_XocDiaDoorBet.h"

// 3900: the table restored after a reconnect.
class XocDiaCmdRInfoTableReconnect : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    std::vector<int> statuses;           // per chair
    std::vector<st_PlayerFull> players;  // per chair
    int spare = 0;
    int64_t roomBet = 0;
    int32_t tableNumber = 0;
    int phase = 0;  // 1 running, 2 ended
    int stored1 = 0, stored2 = 0, stored3 = 0;
    int myChair = 0;
    int bankerChair = -1;
    int step = 0;  // 3 betting, 7 selling
    int32_t seconds = 0;
    std::vector<st_XocDiaDoorBet> doorBets;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"
#include "games/xocdia/st_XocDiaBetInfo.h"
#include "games/xocdia/st_XocDiaGameResult.h"
#include "games/xocdia/st_XocDiaRoomInfo.h"

// The received packets of the seated xoc dia table. Each readData() returns false when the
// body ends early or a count does not fit; per-chair lists keep nine entries and door lists skip
// codes that are no door.

// 3008: a player left.
class XocDiaCmdRUserExitRoom : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int chair = -1;
};

// 3010: a player is kicked.
class XocDiaCmdRKickFromRoom : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int chair = -1;
    int reason = 0;
};

// 3012: the automatic start counts down.
class XocDiaCmdRUpdateAutoStart : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    bool flag = false;
    int32_t seconds = 0;
};

// 3014: a round starts; the banker chair is on the wire only when a banker plays.
class XocDiaReceiveGameStart : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    bool hasBanker = false;
    int32_t bankerChair = -1;
    int32_t unused = 0;
    int32_t seconds = 0;
    std::vector<bool> playing;  // per chair
};

// 3101: the running round for a viewer; nothing follows unless the first byte is 1.
class XocDiaCmdRRequestViewInfo : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int ok = 0;
    std::vector<bool> chairFlags;
    std::vector<int> doors;
    std::vector<int32_t> totals;  // on each of doors
    int phase = 0;
    int32_t seconds = 0;
};

// 3303, 3306, 3315: one byte (a refusal code or a door code).
class XocDiaReceiveByte : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int value = 0;
};

// 3308: the selling phase starts.
class XocDiaReceiveSeconds : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int32_t seconds = 0;
};

// 3304: a bet was placed, the player's or another's.
class XocDiaReceiveBet : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int chair = -1;
    int32_t bettorTotal = 0;  // on the door, after this bet
    int door = -1;
    int chip = 0;  // index in the chip bar
    int64_t tableTotal = 0;
};

// 3305: a player's bets were cancelled.
class XocDiaReceiveReBet : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int chair = -1;
    int32_t amount = 0;  // given back
    std::vector<int> doors;
    std::vector<int64_t> totals;  // new table total on each of doors
};

// 3309: the room settings and the road.
class XocDiaReceiveRoomInfo : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    st_XocDiaRoomInfo info;
    std::vector<int> road;  // oldest first
};

// 3312: the result and the money of every seat.
class XocDiaNotifyGameResult : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int result = -1;
    bool hasBanker = false;
    st_XocDiaGameResult banker;
    std::vector<st_XocDiaGameResult> bettors;
};

// 3313: money given back on a door.
class XocDiaReceiveTraLaiTienTaiCua : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int door = -1;
    int32_t total = 0;
    std::vector<st_XocDiaBetInfo> refunds;
};

// 3320: a seat's gold.
class XocDiaReceiveUpdatePlayerData : public CPacket {
public:
    using CPacket::CPacket;
    bool readData();
    int chair = -1;
    int64_t gold = 0;
};

// One door of a reconnect.
struct st_XocDiaDoorBet {
    int door = -1;
    int32_t own = 0;
    int32_t total = 0;
};

// 3900: the table restored after a reconnect.
class XocDiaCmdRInfoTableReconnect : public CPacket {
public:
    using CPacket::CPacket;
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

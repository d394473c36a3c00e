#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"

// 3900: the whole table after a reconnection.
class MBCmdRInfoTableReconnect : public CPacket {
public:
    MBCmdRInfoTableReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit, a chair holds more than a hand, or
    // the seat statuses and the players do not describe the same chairs. The by-chair lists keep
    // their first four entries.
    bool readData();

    std::vector<int> statuses;           // by chair
    std::vector<st_PlayerFull> players;  // by chair
    int secondsLeft = 0;
    int64_t bet = 0;
    int32_t tableNumber = 0;
    int phase = 0;  // 1 arranging, 2 comparing
    int roomByte = 0;
    int ownerChair = 0;
    int roomByte2 = 0;
    int myChair = 0;
    std::vector<bool> sentArrangement;    // by chair
    std::vector<std::vector<int>> cards;  // by chair; ids outside 0..51 face down
    std::vector<int32_t> handKinds;       // by chair
    int chiShown = 0;
};

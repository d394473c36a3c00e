#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"

// 3005: the table is joined. The seat statuses and the players are indexed by chair; each
// record's chair is its place in the list.
class CmdReceiveJoinRoomSuccess : public CPacket {
public:
    CmdReceiveJoinRoomSuccess(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count; a count of 0
    // or below is an empty list.
    bool readData();

    // Chairs both lists describe: a chair outside either list is not described.
    int chairCount() const;

    int myChair = 0;
    int roomByte = 0;
    int64_t roomBet = 0;
    int ownerChair = 0;
    int32_t roomInt = 0;
    int32_t tableIndex = 0;  // 0-based; shown plus 1
    int roomByte2 = 0;
    std::vector<int> statuses;
    std::vector<st_PlayerFull> players;
    int32_t ownerUserId = 0;
    bool flag = false;
    std::vector<int> trailingBytes;
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"

// 3053: the table after a change of players: the player's chair, seat statuses and records.
class TLMNCmdRUpdateMatch : public CPacket {
public:
    TLMNCmdRUpdateMatch(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int myChair = 0;
    std::vector<int> statuses;
    std::vector<bool> flags;  // not used by the table
    std::vector<st_PlayerFull> players;
};

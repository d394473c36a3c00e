#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/baucua/st_BauCuaHistory.h"

// 30000: the table is joined (or re-filled): the player, the phase, the chips and the history.
class BauCuaReceiveRoomInfo : public CPacket {
public:
    BauCuaReceiveRoomInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    int32_t userId = 0;
    int32_t gold = 0;
    int32_t avatarId = 0;
    std::string avatarUrl;  // may be empty
    std::string displayName;
    int32_t secondsLeft = 0;  // before the phase, on the wire too
    int32_t phase = 0;        // 0 while bets are taken
    std::vector<int32_t> chips;
    std::vector<st_BauCuaHistory> history;  // oldest first; each door counts once

protected:
    // Fields up to the chips, which the xoc dia table shares.
    bool readRoomFields();
};

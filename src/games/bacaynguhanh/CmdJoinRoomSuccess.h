#pragma once

#include <cstdint>
#include <vector>

#include "games/bacaynguhanh/st_BCNHSlotScore.h"
#include "games/baucua/BauCuaReceiveRoomInfo.h"

namespace bcnh {

// 30000: the table is joined: Bau Cua's fields up to the chips, then the jackpot and the round's
// cards, scores, win histories and jackpot door. The Bau Cua history stays empty.
class CmdJoinRoomSuccess : public BauCuaReceiveRoomInfo {
public:
    CmdJoinRoomSuccess(const char* bytes, int length) : BauCuaReceiveRoomInfo(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    int64_t jackpot = 0;
    std::vector<std::vector<int32_t>> cards;   // per door 0 to 5
    std::vector<st_BCNHSlotScore> scores;      // per door
    std::vector<std::vector<bool>> histories;  // per door, oldest first
    int jackpotDoor = -1;
};

}  // namespace bcnh

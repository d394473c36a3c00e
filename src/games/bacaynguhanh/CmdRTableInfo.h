#pragma once

#include <cstdint>

#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"

namespace bcnh {

// 30008: the table's door totals and a player's gold, as Bau Cua's, then the jackpot.
class CmdRTableInfo : public BauCuaReceiveNotiUpdateTableInfo {
public:
    CmdRTableInfo(const char* bytes, int length)
        : BauCuaReceiveNotiUpdateTableInfo(bytes, length, BaCayNguHanhTable::kElementDoors) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int64_t jackpot = 0;
};

}  // namespace bcnh

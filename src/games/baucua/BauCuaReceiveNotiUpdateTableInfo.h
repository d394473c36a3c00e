#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/baucua/BauCuaCommandIds.h"

// 30008: the table's door totals and a player's gold and change.
class BauCuaReceiveNotiUpdateTableInfo : public CPacket {
public:
    // `doors`: how many doors the board has; entries naming another door are skipped.
    BauCuaReceiveNotiUpdateTableInfo(const char* bytes, int length, int doors = BauCuaTable::kDoors)
        : CPacket(bytes, length), m_doors(doors) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int32_t userId = 0;
    int32_t gold = 0;    // that user's
    int32_t change = 0;  // a money change to show
    int32_t session = 0;
    int32_t bettors = 0;
    std::vector<int32_t> doors;
    std::vector<int32_t> totals;     // on each door, the whole table
    std::vector<int32_t> ownTotals;  // on each door, the user's

private:
    int m_doors;
};

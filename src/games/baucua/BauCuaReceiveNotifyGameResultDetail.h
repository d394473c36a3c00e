#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/baucua/BauCuaCommandIds.h"
#include "games/baucua/st_BauCuaSlotResult.h"

// 30005: the player's payout of the round, door by door.
class BauCuaReceiveNotifyGameResultDetail : public CPacket {
public:
    // `doors`: how many doors the board has; entries naming another door are skipped.
    BauCuaReceiveNotifyGameResultDetail(const char* bytes, int length, int doors = BauCuaTable::kDoors)
        : CPacket(bytes, length), m_doors(doors) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int32_t change = 0;  // 0 when none
    int32_t gold = 0;    // after the round
    std::vector<st_BauCuaSlotResult> results;

private:
    int m_doors;
};

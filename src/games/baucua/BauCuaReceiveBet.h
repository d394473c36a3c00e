#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/baucua/BauCuaCommandIds.h"

// 30001: an accepted bet, the player's own or another's, with the door totals after it.
class BauCuaReceiveBet : public CPacket {
public:
    // `doors`: how many doors the board has; entries naming another door are skipped.
    BauCuaReceiveBet(const char* bytes, int length, int doors = BauCuaTable::kDoors)
        : CPacket(bytes, length), m_doors(doors) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    // The bet is the given player's: the 64-bit bettor equals the 32-bit id sign-extended.
    bool isBettor(int32_t playerUserId) const { return bettorId == static_cast<int64_t>(playerUserId); }

    int64_t bettorId = 0;
    int32_t gold = 0;  // the bettor's, after the bet
    int32_t amount = 0;
    int32_t bettors = 0;  // in this round
    std::vector<int32_t> doors;
    std::vector<int32_t> totals;     // on each door, the whole table
    std::vector<int32_t> ownTotals;  // on each door, the bettor's

private:
    int m_doors;
};

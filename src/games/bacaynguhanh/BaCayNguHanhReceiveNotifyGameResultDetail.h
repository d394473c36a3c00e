#pragma once

#include <cstdint>

#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/baucua/BauCuaReceiveNotifyGameResultDetail.h"

namespace bcnh {

// 30005: the player's payout door by door, as Bau Cua's, then the new jackpot.
class BaCayNguHanhReceiveNotifyGameResultDetail : public BauCuaReceiveNotifyGameResultDetail {
public:
    BaCayNguHanhReceiveNotifyGameResultDetail(const char* bytes, int length)
        : BauCuaReceiveNotifyGameResultDetail(bytes, length, BaCayNguHanhTable::kDoors) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int64_t jackpot = 0;
};

}  // namespace bcnh

#pragma once

#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/baucua/BauCuaReceiveBet.h"

namespace bcnh {

// 30001: an accepted bet, laid out as Bau Cua's; only the element doors take bets.
class BaCayNguHanhReceiveBet : public BauCuaReceiveBet {
public:
    BaCayNguHanhReceiveBet(const char* bytes, int length)
        : BauCuaReceiveBet(bytes, length, BaCayNguHanhTable::kElementDoors) {}
};

}  // namespace bcnh

#pragma once

#include "games/baucua/BauCuaReceiveBet.h"

// 30001: an accepted bet, laid out as Bau Cua's, over the xoc dia doors.
class XocDiaNewReceiveBet : public BauCuaReceiveBet {
public:
    XocDiaNewReceiveBet(const char* bytes, int length);
};

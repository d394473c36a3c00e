#pragma once

#include "games/baucua/BauCuaReceiveNotifyGameStart.h"

// 30002: a round starts, laid out as Bau Cua's.
class XocDiaNewReceiveNotifyGameStart : public BauCuaReceiveNotifyGameStart {
public:
    XocDiaNewReceiveNotifyGameStart(const char* bytes, int length);
};

#pragma once

#include "games/baucua/BauCuaReceiveNotiUpdateTableInfo.h"

// 30008: the door totals, laid out as Bau Cua's, over the xoc dia doors.
class XocDiaNewReceiveNotiUpdateTableInfo : public BauCuaReceiveNotiUpdateTableInfo {
public:
    XocDiaNewReceiveNotiUpdateTableInfo(const char* bytes, int length);
};

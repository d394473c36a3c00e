/*
 * Reuses the Bau Cua reader unchanged; a round start needs no door count.
 */
#include "games/xocxoc/XocDiaNewReceiveNotifyGameStart.h"

#include "games/xocxoc/XocXocCommandIds.h"

XocDiaNewReceiveNotifyGameStart::XocDiaNewReceiveNotifyGameStart(const char* bytes, int length)
    : BauCuaReceiveNotifyGameStart(bytes, length) {}

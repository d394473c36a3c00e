/*
 * Reads payouts through the Bau Cua reader, with this table's door count in place of Bau Cua's.
 */
#include "games/xocxoc/XocDiaNewReceiveNotifyGameResultDetail.h"

#include "games/xocxoc/XocXocCommandIds.h"

XocDiaNewReceiveNotifyGameResultDetail::XocDiaNewReceiveNotifyGameResultDetail(const char* bytes, int length)
    : BauCuaReceiveNotifyGameResultDetail(bytes, length, XocXocTable::kDoors) {}

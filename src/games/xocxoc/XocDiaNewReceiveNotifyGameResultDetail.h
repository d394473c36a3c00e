#pragma once

#include "games/baucua/BauCuaReceiveNotifyGameResultDetail.h"

// 30005: the payout, laid out as Bau Cua's, over the xoc dia doors.
class XocDiaNewReceiveNotifyGameResultDetail : public BauCuaReceiveNotifyGameResultDetail {
public:
    XocDiaNewReceiveNotifyGameResultDetail(const char* bytes, int length);
};

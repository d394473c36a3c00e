#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 30004: the result byte and the whole history after this round.
class XocDiaNewReceiveNotifyGameResult : public CPacket {
public:
    XocDiaNewReceiveNotifyGameResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit. A result outside 0 to 4 is read as
    // sent: it has no coins and no winning doors (st_XocDiaSlotInfo).
    bool readData();

    int result = 0;                  // the small door that won, 0 to 4
    std::vector<int> historyValues;  // oldest first
};

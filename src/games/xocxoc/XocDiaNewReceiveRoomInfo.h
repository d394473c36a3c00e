#pragma once

#include <vector>

#include "games/baucua/BauCuaReceiveRoomInfo.h"

// 30000: the table is joined; the fields of Bau Cua's up to the chips, then one value per past
// round instead of Bau Cua's door lists.
class XocDiaNewReceiveRoomInfo : public BauCuaReceiveRoomInfo {
public:
    XocDiaNewReceiveRoomInfo(const char* bytes, int length) : BauCuaReceiveRoomInfo(bytes, length) {}
    // False when the body ends early or a count does not fit. The Bau Cua history stays empty.
    bool readData();

    std::vector<int> historyValues;  // oldest first; each names a bead picture
};

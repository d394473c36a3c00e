#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "games/baucua/st_BauCuaSlotInfo.h"

// 30004: the doors the dice name.
class BauCuaReceiveNotifyGameResult : public CPacket {
public:
    BauCuaReceiveNotifyGameResult(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit; doors off the board are skipped.
    bool readData();

    std::vector<st_BauCuaSlotInfo> slots;  // faces with their dice count, then further doors
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 30002: a round starts: its number, the betting seconds and the chips.
class BauCuaReceiveNotifyGameStart : public CPacket {
public:
    BauCuaReceiveNotifyGameStart(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    int32_t session = 0;
    int32_t seconds = 0;
    std::vector<int32_t> chips;
};

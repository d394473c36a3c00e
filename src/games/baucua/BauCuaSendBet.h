#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 30001 to the server: a bet of one chip's value on a door.
class BauCuaSendBet : public CPacket {
public:
    BauCuaSendBet(int32_t door, int32_t chipValue);
    // Writes the door and the chip's value in gold (not its button index), then packs.
    void putData();

    int32_t door = 0;
    int32_t chipValue = 0;
};

#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 3019 to the server: the player's action.
class LiengCmdSendPlayerAction : public CPacket {
public:
    static constexpr int32_t kFold = 1;    // value 0
    static constexpr int32_t kFollow = 2;  // value 0
    static constexpr int32_t kRaise = 3;   // value: the raise popup's stop 0 to 3, or 4 for x20
    static constexpr int32_t kRaiseX20Value = 4;

    LiengCmdSendPlayerAction(int32_t type, int32_t value);
    // Writes the two ints and packs.
    void putData();

    int32_t type = 0;
    int32_t value = 0;
};

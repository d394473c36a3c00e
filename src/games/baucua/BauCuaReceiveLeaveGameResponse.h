#pragma once

#include <cstdint>

#include "com/security/network/CPacket.h"

// 30010: the answer to a leave request.
class BauCuaReceiveLeaveGameResponse : public CPacket {
public:
    BauCuaReceiveLeaveGameResponse(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    bool leaving = false;  // true: leaving at the end of the round is registered; false: cancelled
};

#pragma once

#include "com/security/network/CPacket.h"
#include "games/daudit/st_DauDitRoomInfo.h"

// 3309: the banker chair and the byte beside it.
class DauDitReceiveRoomInfo : public CPacket {
public:
    DauDitReceiveRoomInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    st_DauDitRoomInfo info;
};

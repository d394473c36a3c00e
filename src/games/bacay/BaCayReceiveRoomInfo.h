#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/bacay/st_BaCayRoomInfo.h"

// 3309: the room's money settings and banker.
class BaCayReceiveRoomInfo : public CPacket {
public:
    BaCayReceiveRoomInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count does not fit.
    bool readData();

    st_BaCayRoomInfo info;
};

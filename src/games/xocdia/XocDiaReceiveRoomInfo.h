#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/xocdia/st_XocDiaRoomInfo.h"

// 3309: the room settings and the road.
class XocDiaReceiveRoomInfo : public CPacket {
public:
    using CPacket::CPacket;
    // False when the body ends early or a count does not fit.
    bool readData();
    st_XocDiaRoomInfo info;
    std::vector<int> road;  // oldest first
};

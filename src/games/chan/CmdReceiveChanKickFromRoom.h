#pragma once

#include "com/security/network/CPacket.h"

// 3010: a player was sent away from the table.
class CmdReceiveChanKickFromRoom : public CPacket {
public:
    CmdReceiveChanKickFromRoom(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    // 255: nobody
    int chair = 0;
    // stored as the leave reason when it is the player's own chair
    int reason = 0;
};

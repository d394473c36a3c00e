#pragma once

#include "com/security/network/CPacket.h"
#include "games/chan/st_PlayerChan.h"

// 3029: a watcher took a chair; it plays from the next hand on.
class CmdReceiveChanNewViewTakeChair : public CPacket {
public:
    CmdReceiveChanNewViewTakeChair(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early.
    bool readData();

    int chair = 0;
    st_PlayerChan record;
};

#pragma once

#include "games/chan/st_PlayerChan.h"
#include "games/table/CmdReceiveNewUserJoin.h"

// 3004: a player sat down. The body is the shared form of the seated tables.
class CmdReceiveChanNewUserJoin : public CmdReceiveNewUserJoin {
public:
    CmdReceiveChanNewUserJoin(const char* bytes, int length) : CmdReceiveNewUserJoin(bytes, length) {}
    // False when the body ends early. The chair is as sent.
    bool readData();

    st_PlayerChan record;
    int chair = 0;
};

#pragma once

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"

// 3004: a player sat down at the table (the shared form; Tien Len and Sam read their own).
class CmdReceiveNewUserJoin : public CPacket {
public:
    CmdReceiveNewUserJoin(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early. The chair is as sent: each game bounds its own chairs.
    bool readData();

    st_PlayerFull player;
    int trailing = 0;
};

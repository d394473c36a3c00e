#pragma once

#include "com/security/network/CPacket.h"

// 2102: join a table at bet level `betIndex` (one byte).
class CmdSendJoinBet : public CPacket {
public:
    explicit CmdSendJoinBet(int betIndex);
    void putData();

    int betIndex = 0;
};

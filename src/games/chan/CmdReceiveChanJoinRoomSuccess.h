#pragma once

#include <vector>

#include "games/chan/st_PlayerChan.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"

// 3005: the Chan table is joined. The body is the shared join's; the owner byte names a chair.
class CmdReceiveChanJoinRoomSuccess : public CmdReceiveJoinRoomSuccess {
public:
    CmdReceiveChanJoinRoomSuccess(const char* bytes, int length) : CmdReceiveJoinRoomSuccess(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    // One per record, in chair order.
    std::vector<st_PlayerChan> records;
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"
#include "games/chan/st_PlayerChan.h"

// 3031: the whole table again (a watcher's view of a running match). Its records carry only
// the first seven fields.
class CmdReceiveChanUpdateMatch : public CPacket {
public:
    CmdReceiveChanUpdateMatch(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count; a count of 0
    // or below is an empty list.
    bool readData();

    // 255 when the player has no chair.
    int myChair = 0;
    std::vector<st_PlayerChan> records;
    std::vector<int> statuses;
};

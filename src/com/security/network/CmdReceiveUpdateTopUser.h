#pragma once

#include <vector>

#include "com/security/model/RankVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1006: a top-gold list; each entry ranked by its 1-based position.
class CmdReceiveUpdateTopUser : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTopUsers;
    CmdReceiveUpdateTopUser(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the count is out of range.
    bool readData();

    std::vector<st_Rank> ranks;
};

#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 3016 to the server: the arrangement is confirmed, with the card ids in the arranged order.
class MBCmdSReady : public CPacket {
public:
    static constexpr int kReadyMark = 13;

    MBCmdSReady();
    // Writes the mark, the count and the ids, then packs.
    void putData();

    int mark = kReadyMark;
    std::vector<int> cardIds;
};

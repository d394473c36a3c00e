#pragma once

#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8505: the player's bet history, in received order.
class TX_ReceiveHistoryDetails : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTaiXiuHistory;
    TX_ReceiveHistoryDetails(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count is out of range.
    bool readData();

    std::vector<st_TX_ResultDetail> rows;
};

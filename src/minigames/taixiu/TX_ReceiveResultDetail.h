#pragma once

#include <cstdint>
#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8501: the player's result of the last Tai Xiu game.
class TX_ReceiveResultDetail : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTaiXiuResult;
    TX_ReceiveResultDetail(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or the dice count is out of range.
    bool readData();

    st_TX_ResultDetail detail;
    int64_t gold = 0;  // the player's gold after the game
    int64_t taiTotal = 0;
    int64_t xiuTotal = 0;
    std::vector<int16_t> extra;  // for the balancing step; the server sends none
};

// One result row: game, two texts, dice, side, bet, refund, win. Shared with 8505.
bool readResultDetail(MessageBuffer& buffer, st_TX_ResultDetail& out);

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8502: the state of the current Tai Xiu game.
class TX_ReceiveGameInfo : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kTaiXiuGameInfo;
    TX_ReceiveGameInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // Reads the fields, then derives the sums and the newest dice of the recent games. False
    // when the body ends early or a count is out of range.
    bool readData();

    st_TX_GameInfo info;
    int32_t turnType = 0;
    std::vector<int8_t> dice;  // the current game, empty before the result
    bool hasGold = false;
    int64_t gold = 0;  // only when hasGold
    bool balanced = false;

private:
    void derive();
};

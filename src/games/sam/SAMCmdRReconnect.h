#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"

// 3900 at a Sam table: the table as it stands, for a player coming back during a hand.
class SAMCmdRReconnect : public CPacket {
public:
    SAMCmdRReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    int64_t bet = 0;
    int32_t tableIndex = 0;
    std::vector<int> statuses;
    std::vector<st_PlayerFull> players;
    std::vector<bool> passed;      // per chair, passed since the table was last cleared
    std::vector<int> cardsInHand;  // per chair
    std::vector<int> myCards;
    std::vector<int> lastCards;
    int turnChair = 0;
    int turnSeconds = 0;
    int myChair = 0;
    int tableByte = 0;
    // 0 no declare prompt, otherwise its seconds plus one.
    int declarePrompt = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/table/st_PlayerFull.h"

// 3900 at a Tien Len or Sam table: the table as it stands, for a player coming back during a
// hand. The two games send the same body up to the own chair; each reads its own bytes after it.
class SheddingReconnect : public CPacket {
public:
    int64_t bet = 0;
    int32_t tableIndex = 0;
    std::vector<int> statuses;
    std::vector<st_PlayerFull> players;
    std::vector<bool> passed;      // per chair
    std::vector<int> cardsInHand;  // per chair
    std::vector<int> myCards;
    std::vector<int> lastCards;
    int turnChair = 0;
    int turnSeconds = 0;
    int myChair = 0;

protected:
    SheddingReconnect(const char* bytes, int length) : CPacket(bytes, length) {}
    // Reads the header and the shared part; false when a list holds fewer items than its count.
    bool readTable();
};

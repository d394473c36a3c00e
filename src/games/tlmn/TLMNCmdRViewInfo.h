#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"

// 3060: the running hand as a newcomer sees it: per chair whether it plays, its cards in hand
// and its rank, then the card ids of the last play.
class TLMNCmdRViewInfo : public CPacket {
public:
    TLMNCmdRViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a list holds fewer items than its count.
    bool readData();

    std::vector<bool> playing;
    std::vector<int32_t> cardsInHand;
    std::vector<int32_t> ranks;
    std::vector<int32_t> lastCards;
};

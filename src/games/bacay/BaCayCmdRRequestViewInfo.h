#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/bacay/st_BaCayDeckInfo.h"

// 3101: the table as a watching player sees it.
class BaCayCmdRRequestViewInfo : public CPacket {
public:
    BaCayCmdRRequestViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early, a count does not fit or a shown hand is not three cards.
    bool readData();

    int flag = 0;  // the seats are described only when it is 1
    std::vector<bool> unusedFlags;
    std::vector<st_BaCayDeckInfo> decks;
    int32_t chickenPot = 0;
    int32_t secondsLeft = 0;
    int stage = 0;
};

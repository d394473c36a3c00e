#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "games/daudit/st_DauDitDeckInfo.h"
#include "games/daudit/st_DauDitRowResults.h"

// 3100: the running hand for a watching player.
class DauDitCmdRRequestViewInfo : public CPacket {
public:
    DauDitCmdRRequestViewInfo(const char* bytes, int length) : CPacket(bytes, length) {}
    // False when the body ends early or a count does not fit.
    bool readData();

    int answer = 0;  // only 1 is acted on
    std::vector<bool> unusedFlags;
    std::vector<st_DauDitDeckInfo> decks;
    bool hasResults = false;
    st_DauDitRowResults results;
    int32_t secondsLeft = 0;
    int stage = 0;
    int option = 0;
    int bankerChair = 0;
    bool optionChosen = false;
    int64_t pot = 0;
};

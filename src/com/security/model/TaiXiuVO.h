#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <vector>

#include "com/security/model/TaiXiuRecords.h"

// The latest Tai Xiu state, class-wide.
class TaiXiuVO {
public:
    TaiXiuVO() {}

    static st_TX_GameInfo gameInfo;
    static st_TX_ResultDetail gameResult;
    static std::vector<st_TX_ResultDetail> history;
    static int turnType;  // 1 betting, 2 balancing and result, 3 preparing; -1 none yet
    static int timeBet;   // seconds of the last 8500; -1 none yet

    // Tai when the dice sum to more than 10.
    static bool isTai(const std::vector<int8_t>& dice);
    // No result: game -1, side -1, no dice, bet, refund and win 0; the texts stay.
    static void resetResult();
    static void reset();
    // Every value as a fresh process holds it: no game, two empty sides, no result, no history.
    static void resetToStart();
    // Seconds of the betting and result phases from the remote configuration
    // ("info"."MiniGame"."TaiXiu"."Time"); 0 when any part is missing.
    static int getBetTime();
    static int getResultTime();
    // Element `index` of miniGame["TaiXiu"]["Time"], where miniGame is the remote
    // configuration's "info"."MiniGame"; 0 when any part is missing or not an int.
    static int readTime(const rapidjson::Value& miniGame, int index);
};

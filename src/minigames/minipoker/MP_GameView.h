#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/BaseMiniGameView.h"
#include "minigames/minipoker/MPRecords.h"

// The Mini Poker window. Registered with the mini-game controller under "Minipoker" while it
// exists; the controller hands it the received Mini Poker data.
class MP_GameView : public BaseMiniGameView {
public:
    static MP_GameView* create();
    MP_GameView();
    ~MP_GameView() override;
    const char* typeName() const override { return "MP_GameView"; }

    // A spin result: spin number, bet, combination, money won, the five cards, the text.
    virtual void rollRecevive(int32_t spinNumber, int32_t bet, int type, int64_t won,
                              std::vector<int8_t> cards, std::string text);
    virtual void updateJackpot(std::vector<int64_t> jackpots);
    virtual void updateConfig(std::vector<st_MP_Config> rows);
    virtual void updateRollFailed(char code);
    virtual void updateRank(std::vector<st_MP_Rank> rows);
    virtual void updateHistory(std::vector<st_MP_History> rows);
};

#pragma once

#include <cstdint>
#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "minigames/BaseMiniGameView.h"
#include "minigames/taixiu/TXChatItem.h"

// The Tai Xiu window. Registered with the mini-game controller under "TaiXiu" while it exists;
// the controller hands it the received Tai Xiu data.
class TX_GameView : public BaseMiniGameView {
public:
    static TX_GameView* create();
    TX_GameView();
    ~TX_GameView() override;
    const char* typeName() const override { return "TX_GameView"; }

    // A new phase of the current game.
    virtual void setTurn(int turnType, int seconds, bool restart);
    virtual void updateView(st_TX_GameInfo info, std::vector<int8_t> dice, bool balanced, int gameNumber,
                            int turnType);
    // The balancing step with the two sides' totals.
    virtual void canKeo(int64_t taiTotal, int64_t xiuTotal);
    // Redraws the bet history from the stored rows.
    virtual void reloadHistory();
    virtual void onPublicMessageInGameTX(std::vector<st_taixiuchatitem> lines);
};

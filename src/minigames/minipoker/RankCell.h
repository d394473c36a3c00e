#pragma once

#include "minigames/minipoker/MPRecords.h"
#include "minigames/minipoker/MP_CardRow.h"

// One row of the Mini Poker ranking: the player's name, the hand, bet, win and cards.
class RankCell : public MP_CardRow {
public:
    using MP_CardRow::update;
    static RankCell* create();
    bool init() override;
    const char* typeName() const override { return "RankCell"; }

    void update(const st_MP_Rank& row);
};

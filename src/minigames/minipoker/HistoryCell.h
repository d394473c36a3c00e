#pragma once

#include "minigames/minipoker/MPRecords.h"
#include "minigames/minipoker/MP_CardRow.h"

// One row of the Mini Poker spin history: the spin number, the hand, bet, win and cards.
class HistoryCell : public MP_CardRow {
public:
    using MP_CardRow::update;
    static HistoryCell* create();
    bool init() override;
    const char* typeName() const override { return "HistoryCell"; }

    void update(const st_MP_History& row);
};

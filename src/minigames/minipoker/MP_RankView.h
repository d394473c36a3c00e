#pragma once

#include <vector>

#include "minigames/minipoker/MPRecords.h"
#include "minigames/minipoker/MP_Popup.h"

class RankCell;

// The ranking of big Mini Poker wins, five to a page.
class MP_RankView : public MP_Popup {
public:
    using MP_Popup::init;
    static MP_RankView* create(std::vector<st_MP_Rank> rows);
    const char* typeName() const override { return "MP_RankView"; }
    void selectPage(int page) override;
    // A newer ranking: its rows replace the shown ones, from page 0.
    void setUpdate(std::vector<st_MP_Rank> rows);

    RankCell* getRow(int i) const { return m_cells[static_cast<size_t>(i)]; }
    const std::vector<st_MP_Rank>& getRows() const { return m_rows; }

private:
    bool init(std::vector<st_MP_Rank> rows);

    std::vector<st_MP_Rank> m_rows;
    std::vector<RankCell*> m_cells;
};

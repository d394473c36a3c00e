#pragma once

#include <vector>

#include "minigames/minipoker/MPRecords.h"
#include "minigames/minipoker/MP_Popup.h"

class HistoryCell;

// The player's Mini Poker spins, five to a page.
class MP_HistoryView : public MP_Popup {
public:
    using MP_Popup::init;
    // The page buttons stop at 29.
    static constexpr int kMaxPages = 29;

    static MP_HistoryView* create(std::vector<st_MP_History> rows);
    const char* typeName() const override { return "MP_HistoryView"; }
    void selectPage(int page) override;

    HistoryCell* getRow(int i) const { return m_cells[static_cast<size_t>(i)]; }

private:
    bool init(std::vector<st_MP_History> rows);

    std::vector<st_MP_History> m_rows;
    std::vector<HistoryCell*> m_cells;
};

#pragma once

#include <vector>

#include "minigames/minipoker/MPRecords.h"
#include "minigames/minipoker/MP_Popup.h"

namespace eng {
class Label;
}

// The Mini Poker payout table: for each combination its example cards and the prize at each
// bet level.
class MP_Tutorial : public MP_Popup {
public:
    using MP_Popup::init;
    static MP_Tutorial* create(std::vector<st_MP_Config> rows);
    const char* typeName() const override { return "MP_Tutorial"; }

    // The labels of one payout row (name, then one prize per level), from the table's third row.
    const std::vector<eng::Label*>& getRowLabels(size_t i) const { return m_rowLabels[i]; }
    size_t rowCount() const { return m_rowLabels.size(); }

protected:
    void selectPage(int) override {}

private:
    bool init(std::vector<st_MP_Config> rows);
    std::vector<std::vector<eng::Label*>> m_rowLabels;
};

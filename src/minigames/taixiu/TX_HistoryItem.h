#pragma once

#include <string>

#include "com/security/model/TaiXiuRecords.h"
#include "engine/views/TableViewCell.h"

namespace eng {
class Label;
}

// One row of the bet history: game, date and time, side, result, dice, bet, refund, win.
class TX_HistoryItem : public eng::TableViewCell {
public:
    using eng::Node::init;
    enum Column { kGame, kDate, kTime, kSide, kResult, kDice, kBet, kRefund, kWin, kColumns };

    static TX_HistoryItem* create(const eng::Size& cellSize);
    bool init(const eng::Size& cellSize);
    const char* typeName() const override { return "TX_HistoryItem"; }
    void setData(const st_TX_ResultDetail& row);
    std::string columnText(int column) const;

    // "(3-2-3)".
    static std::string diceText(const std::vector<int8_t>& dice);

private:
    st_TX_ResultDetail m_row;
    eng::Label* m_labels[kColumns] = {};
};

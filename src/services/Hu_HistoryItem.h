#pragma once

#include <cstdint>
#include <string>

#include "engine/views/TableViewCell.h"

class LabelUtil;

// One jackpot win.
struct st_Hu_ResultDetail {
    std::string time;
    std::string dname;
    std::string bet;
    std::string money;
    std::string totalMoney;
    std::string game;
    int idx = 0;
};

// One row of the jackpot history: time, winner, bet, win, jackpot total, game.
class Hu_HistoryItem : public eng::TableViewCell {
public:
    static Hu_HistoryItem* create(const eng::Size& size);
    using eng::TableViewCell::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "Hu_HistoryItem"; }

    void setData(const st_Hu_ResultDetail& record);
    // The texts a record shows, left to right.
    static std::string nameText(const st_Hu_ResultDetail& record);
    static std::string moneyText(const std::string& number);

    LabelUtil* getLabel(int column) const { return column >= 0 && column < 6 ? m_labels[column] : nullptr; }

private:
    st_Hu_ResultDetail m_record;
    LabelUtil* m_labels[6] = {};
};

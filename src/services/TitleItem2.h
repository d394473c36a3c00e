#pragma once

#include "engine/views/TableViewCell.h"

namespace eng {
class Label;
}
struct st_Payment;

// One price-table row: the price in money on the left, the gold it buys on the right.
class TitleItem2 : public eng::TableViewCell {
public:
    static TitleItem2* create(const eng::Size& size);
    using eng::TableViewCell::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "TitleItem2"; }

    void setData(const st_Payment& row);

    eng::Label* getPriceLabel() const { return m_price; }
    eng::Label* getGoldLabel() const { return m_gold; }

private:
    eng::Label* m_price = nullptr;
    eng::Label* m_gold = nullptr;
};

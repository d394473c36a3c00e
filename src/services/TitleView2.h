#pragma once

#include <vector>

#include "com/security/model/PaymentVO.h"
#include "engine/scene/Layer.h"
#include "engine/views/TableView.h"

// The price table of the top-up and exchange forms: one row per price, top-down; touching a
// row does nothing.
class TitleView2 : public eng::Layer, public eng::TableViewDataSource {
public:
    static constexpr float kWidth = 590;
    static constexpr float kHeight = 340;
    static constexpr float kRowHeight = 38;

    static TitleView2* create();
    bool init() override;
    const char* typeName() const override { return "TitleView2"; }

    // Copies the rows and reloads the table.
    void setData(const std::vector<st_Payment>& rows);
    const std::vector<st_Payment>& getRows() const { return m_rows; }
    eng::TableView* getTable() const { return m_table; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

private:
    std::vector<st_Payment> m_rows;
    eng::TableView* m_table = nullptr;
};

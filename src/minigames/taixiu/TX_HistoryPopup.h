#pragma once

#include <vector>

#include "com/security/model/TaiXiuRecords.h"
#include "engine/scene/LayerColor.h"
#include "engine/views/TableView.h"

namespace eng {
class Menu;
class Sprite;
}  // namespace eng
class TX_HistoryItem;

// The player's own Tai Xiu bets (8505) in a scrolling table, first row at the top. Made once by
// the window; each showing asks for the history again, closing only hides it.
class TX_HistoryPopup : public eng::LayerColor,
                        public eng::TableViewDataSource,
                        public eng::TableViewDelegate {
public:
    static constexpr float kCellHeight = 80;
    static constexpr float kTableHeight = 400;
    static constexpr int kStripes = 4;

    static TX_HistoryPopup* create();
    bool init() override;
    const char* typeName() const override { return "TX_HistoryPopup"; }

    void setVisible(bool visible) override;
    // Stores the rows and shows them from the first.
    void setData(const std::vector<st_TX_ResultDetail>& rows);
    void setTouchPriority(int priority);
    void onClose(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch) override;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}

    const std::vector<st_TX_ResultDetail>& getRows() const { return m_rows; }
    eng::TableView* getTable() const { return m_table; }
    // The cell showing row `index`, null while that row is scrolled out of view.
    TX_HistoryItem* getItem(unsigned index) const;
    const std::vector<eng::Node*>& getStripes() const { return m_stripes; }
    eng::Sprite* getHeaderLine() const { return m_headerLine; }

private:
    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::TableView* m_table = nullptr;
    eng::Sprite* m_headerLine = nullptr;
    std::vector<eng::Node*> m_stripes;
    std::vector<st_TX_ResultDetail> m_rows;
};

#pragma once

#include "com/security/model/HistoryVO.h"
#include "engine/scene/Layer.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"

namespace eng {
class Label;
class MenuItemSprite;
class Scale9Sprite;
}  // namespace eng

// One exchange-history row: created time, prize and status; the detail button is kept for the
// card rows (status 1).
class HistoryItem : public eng::TableViewCell {
public:
    static HistoryItem* create(const eng::Size& size);
    using eng::TableViewCell::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "HistoryItem"; }

    void setData(const st_History& row);
    // Opens the card detail of this row.
    void detailOnClick(eng::Ref* sender);
    eng::MenuItemSprite* getDetailButton() const { return m_detail; }

    eng::Label* getCreatedLabel() const { return m_created; }
    eng::Label* getPrizeLabel() const { return m_prize; }
    eng::Label* getStatusLabel() const { return m_status; }
    // Whether the row offers its card detail.
    bool hasDetail() const { return m_hasDetail; }

private:
    eng::Label* m_created = nullptr;
    eng::Label* m_prize = nullptr;
    eng::Label* m_status = nullptr;
    bool m_hasDetail = false;
    eng::MenuItemSprite* m_detail = nullptr;
    st_History m_data;  // a copy: a later answer replaces HistoryVO::data whole
};

// The exchange-history list: one row per HistoryVO::data entry. While on screen it reloads
// whenever the screens are told the history list changed.
class HistoryView : public eng::Layer, public eng::TableViewDataSource {
public:
    static constexpr int kTag = 10102;

    static HistoryView* create();
    bool init() override;
    const char* typeName() const override { return "HistoryView"; }

    void onEnter() override;
    void onExit() override;

    // Plays the show-window sound.
    void show();
    // Rebuilds the rows from HistoryVO::data.
    void reloadData();
    // Notification form of reloadData.
    void onHistoryChanged(eng::Ref* sender);
    void closeOnClick(eng::Ref* sender);

    eng::TableView* getTable() const { return m_table; }
    eng::Scale9Sprite* getPanel() const { return m_panel; }
    bool onTouchBegan(eng::Touch* touch) override;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

private:
    eng::TableView* m_table = nullptr;
    eng::Scale9Sprite* m_panel = nullptr;
    eng::Size m_cellSize;
};

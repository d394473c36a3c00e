#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/views/TableView.h"
#include "games/baucua/st_BauCuaHistory.h"

class BC_GameView;

// The panel of past rounds that slides over the table's right side; one row per round, the
// newest at the top and blinking. It keeps the newest kMaxRounds rounds.
class BC_HistoryView : public eng::Layer, public eng::TableViewDataSource {
public:
    static constexpr size_t kMaxRounds = 60;
    static constexpr int kTouchPriority = -10000;
    static constexpr float kTableWidth = 320;
    static constexpr float kRowHeight = 85;

    static BC_HistoryView* create();
    bool init() override;
    const char* typeName() const override { return "BC_HistoryView"; }

    // A hidden panel's table takes no touch either.
    void setVisible(bool visible) override;
    void setOwner(BC_GameView* owner);
    void setData(const std::vector<st_BauCuaHistory>& rounds);
    void pushData(const st_BauCuaHistory& round);
    void onCloseBtnClicked(eng::Ref* sender);
    const std::vector<st_BauCuaHistory>& getRounds() const { return m_rounds; }
    eng::TableView* getTable() const { return m_table; }

    eng::Size cellSizeForTable(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    void trim();

    std::vector<st_BauCuaHistory> m_rounds;
    eng::TableView* m_table = nullptr;
    eng::WeakRef<BC_GameView> m_owner;
};

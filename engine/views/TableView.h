#pragma once

#include <deque>
#include <vector>

#include "engine/views/ScrollView.h"
#include "engine/views/TableViewCell.h"

namespace eng {

class TableView;

// Rows of a table view.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Size of row idx; by default every row is cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx);
    virtual Size cellSizeForTable(TableView* /*table*/) { return Size(); }
    // A cell for row idx, best taken from table->dequeueCell() when one is free.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

// Taps on rows, and the scroll calls of the view.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap: began on the cell and ended without a drag.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // A touch began on the cell.
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    // The touch on the highlighted cell ended, or turned into a drag.
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    // The cell is about to leave the table (still placed, with its index).
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

// One column of rows that scrolls vertically. Only rows in view exist as cells (anchored at
// (0, 0)); a row leaving the view is recycled: removed with cleanup (its actions stop) and queued
// for dequeueCell. Bottom-up (default) puts row 0 at the bottom; the first view shows the top,
// so bottom-up first shows the last rows.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    const char* typeName() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also the scroll delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }

    // A change re-lays the rows.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Recycles every cell, re-reads the rows and fills the view again at the same offset.
    void reloadData();
    // The cell showing row idx, null when that row is not in view.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // Asks the data source for row idx again (when the row exists).
    void updateCellAtIndex(unsigned idx);
    // The oldest recycled cell (autoreleased), or null.
    TableViewCell* dequeueCell();

    // Cells in view, by row.
    const std::vector<RefPtr<TableViewCell>>& getUsedCells() const { return m_cellsUsed; }
    size_t getFreeCellCount() const { return m_cellsFreed.size(); }
    // Row under a point in the container's space, kInvalidIndex for none.
    unsigned indexAtContainerPoint(const Vec2& p) const;
    // Bottom-left of row idx in the container.
    Vec2 offsetFromIndex(unsigned idx) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void unregisterWithTouchDispatcher() override;
    void onExit() override;

protected:
    TableView() = default;
    ~TableView() override = default;

    void onScrolled() override;

private:
    unsigned cellCount() const;
    void updateCellPositions();
    void updateContentSize();
    void layoutVisibleCells();
    void placeCell(unsigned idx, TableViewCell* cell);
    void recycleCell(TableViewCell* cell);
    void forgetTouchedCell(bool unhighlight);

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BOTTOM_UP;
    std::vector<float> m_positions;                  // row i spans [pos[i], pos[i + 1]) from the fill start
    std::vector<RefPtr<TableViewCell>> m_cellsUsed;  // by row
    TableViewCellQueue m_cellsFreed;
    RefPtr<TableViewCell> m_touchedCell;
    bool m_topPending = false;  // the first view with rows still has to show the top
    Vec2 m_initialOffset;
};

}  // namespace eng

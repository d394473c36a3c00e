#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/views/ScrollView.h"
#include "engine/views/TableViewCell.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

// A scrolling grid: several columns when it scrolls vertically (or both ways), several rows when
// it scrolls horizontally. Only the cells in sight exist; the others wait in a free queue for
// dequeueCell. Every cell has the data source's one size and anchor (0, 0); index 0 is at the
// bottom left.
//
// A view narrower (vertical) or lower (horizontal) than one cell still lays out one line, and a
// cell size of zero shows nothing: the layout never divides by zero.
class MultiRowTableViewUtil : public eng::ScrollView, public eng::ScrollViewDelegate {
public:
    enum VerticalFillOrder { TOP_DOWN = 0, BOTTOM_UP = 1 };

    // A finger that travels further than this while dragging no longer taps its cell.
    static constexpr float kTapSlop = 90.0f;

    static MultiRowTableViewUtil* create(TableViewDataSourceUtil* dataSource, const eng::Size& viewSize,
                                         eng::Node* container);
    static MultiRowTableViewUtil* create(TableViewDataSourceUtil* dataSource, const eng::Size& viewSize);

    const char* typeName() const override { return "MultiRowTableViewUtil"; }

    // Told of taps, highlights, recycling and scrolls; set by the owner.
    TableViewDelegateUtil* delegate = nullptr;

    // Recycles every cell, re-reads the count and fills the view again.
    void reloadData();
    // The cell in use with that index, or null.
    eng::TableViewCell* cellAtIndex(unsigned idx) const;
    // The oldest free cell (autoreleased), or null.
    eng::TableViewCell* dequeueCell();
    // Asks the data source for cell idx again; ignored outside 0 .. count - 1.
    void updateCellAtIndex(unsigned idx);
    void insertCellAtIndex(unsigned idx);
    void removeCellAtIndex(unsigned idx);
    // Puts cell idx at the view's bottom left, then reloads.
    void goToIndex(unsigned idx);
    // The cells in use, by index.
    std::vector<eng::TableViewCell*> getDisplayedCell() const;
    // Columns of a table scrolling both ways (zero counts as one).
    void setColCount(unsigned count);
    unsigned getLineCount() const { return m_lineCount; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }
    virtual void setEnableTouchMove(bool enabled) { m_touchMoveEnabled = enabled; }
    size_t getFreeCellCount() const { return m_cellsFreed.size(); }

    // Lays out the cells in sight; the view is its own scroll delegate.
    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    // Bottom left of cell idx in the container.
    eng::Vec2 offsetFromIndex(unsigned idx) const;
    // Index at a container point: may be negative or past the last cell.
    int indexFromOffset(eng::Vec2 point) const;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

protected:
    MultiRowTableViewUtil() = default;
    ~MultiRowTableViewUtil() override = default;

    bool initWithDataSource(TableViewDataSourceUtil* dataSource, const eng::Size& viewSize,
                            eng::Node* container);
    void updateContentSize();
    unsigned cellCount();
    eng::Size cellSize() const;
    // Top-down filling changes the layout only of horizontal tables.
    bool fillsTopDown() const;
    // Unhighlights and taps the touched cell, if any.
    void endTouchedCell(bool tap);
    eng::Vec2 touchStart() const { return m_touchStart; }

private:
    void placeCell(eng::TableViewCell* cell, unsigned idx);
    void moveCellOutOfSight(eng::TableViewCell* cell);
    void rebuildIndexSet();

    TableViewDataSourceUtil* m_dataSource = nullptr;
    unsigned m_lineCount = 1;
    eng::RefPtr<eng::TableViewCell> m_touchedCell;
    VerticalFillOrder m_fillOrder = BOTTOM_UP;
    std::set<unsigned> m_indices;
    std::vector<eng::RefPtr<eng::TableViewCell>> m_cellsUsed;  // by index
    eng::TableViewCellQueue m_cellsFreed;
    int m_previousDirection = -1;
    eng::Vec2 m_touchStart;
    bool m_touchMoveEnabled = true;
};

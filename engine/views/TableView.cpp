/*
 * Keeps cells just for the rows that overlap the view and reuses them as the offset changes. A
 * running sum of row heights, rebuilt on creation and on reload, gives the row positions, the
 * content height and the row under a point. An offset change arrives in onScrolled, which recycles
 * the cells that left and then asks the data source for the rows that came in. Touches go through
 * the base class first, and a press counts as a tap when it ends before turning into a drag.
 * Positions have to be rebuilt before the content size, which is read from them.
 */
#include "engine/views/TableView.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace eng {

Size TableViewDataSource::tableCellSizeForIndex(TableView* table, unsigned /*idx*/) {
    return cellSizeForTable(table);
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    // Set before init, which already asks the data source for the row count and heights.
    table->m_dataSource = dataSource;
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::VERTICAL);
    updateCellPositions();
    updateContentSize();
    // The minimum offset shows the top of the content: a 300 high view on 1000 of rows starts at y
    // = 300 - 1000 = -700.
    setContentOffset(Vec2(0, minContainerOffset().y));
    m_initialOffset = getContentOffset();
    // Without rows there is no top to show yet, so the jump waits for the first reload that brings
    // some. The offset saved above tells whether the view was moved before then.
    m_topPending = cellCount() == 0;
    return true;
}

// Stored twice: the typed pointer serves the row callbacks, the base one the scroll callbacks.
// Neither owns the delegate.
void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    // Cells store their position, so those in use must be placed again. With none in use, the next
    // layout simply follows the new order.
    if (!m_cellsUsed.empty()) reloadData();
}

// ---------------------------------------------------------------- geometry

unsigned TableView::cellCount() const {
    if (!m_dataSource || m_positions.empty()) return 0;
    // Rows added since the last reload wait for the next one.
    const unsigned laidOut = static_cast<unsigned>(m_positions.size() - 1);
    // The smaller count keeps indexes inside m_positions: with 10 rows laid out, a source now
    // reporting 12 gives 10, and one reporting 7 gives 7.
    return std::min(m_dataSource->numberOfCellsInTableView(const_cast<TableView*>(this)), laidOut);
}

// Builds one more entry than there are rows: heights 40, 60 and 50 give 0, 40, 100, 150. Negative
// heights count as 0, so the values never decrease, which the binary searches below rely on.
void TableView::updateCellPositions() {
    const unsigned count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    m_positions.assign(1, 0.0f);
    m_positions.reserve(size_t(count) + 1);
    float at = 0;
    for (unsigned i = 0; i < count; ++i) {
        at += std::max(0.0f, m_dataSource->tableCellSizeForIndex(this, i).height);
        m_positions.push_back(at);
    }
}

void TableView::updateContentSize() {
    const unsigned count = cellCount();
    ScrollView::setContentSize(Size(m_viewSize.width, count ? m_positions[count] : 0));
    if (!m_topPending || count == 0) return;
    m_topPending = false;
    // Rows arrived after creation: show the top, unless someone moved the view meanwhile.
    if (getContentOffset() == m_initialOffset) setContentOffset(Vec2(0, minContainerOffset().y));
}

// With positions 0, 40, 100, 150, row 0 sits at y = 0 bottom-up and at 150 - 40 = 110 top-down. An
// index out of range gives (0, 0), which is also a real row's place, so callers must check the
// index themselves.
Vec2 TableView::offsetFromIndex(unsigned idx) const {
    const unsigned count = cellCount();
    if (idx >= count) return Vec2();
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) return Vec2(0, m_positions[idx]);
    return Vec2(0, m_positions[count] - m_positions[idx + 1]);
}

unsigned TableView::indexAtContainerPoint(const Vec2& p) const {
    const unsigned count = cellCount();
    if (count == 0) return TableViewCell::kInvalidIndex;
    const float total = m_positions[count];
    if (p.x < 0 || p.x > getContentSize().width) return TableViewCell::kInvalidIndex;
    // Distance from the edge where row 0 starts, so one search serves both fill orders.
    const float s = m_fillOrder == VerticalFillOrder::BOTTOM_UP ? p.y : total - p.y;
    if (s < 0 || s > total) return TableViewCell::kInvalidIndex;
    // Last row starting at or below s.
    const auto end = m_positions.begin() + count;
    // A shared edge belongs to the later row: with starts 0, 40, 100, s = 40 finds entry 2 and
    // gives row 1. The search range leaves out the total, so s = 150 still gives the last row, 2.
    const auto it = std::upper_bound(m_positions.begin(), end, s);
    return static_cast<unsigned>(std::max<std::ptrdiff_t>(0, (it - m_positions.begin()) - 1));
}

// ---------------------------------------------------------------- cells

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (const RefPtr<TableViewCell>& cell : m_cellsUsed)
        if (cell->getIdx() == idx) return cell.get();
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    return dequeueFreeCell(m_cellsFreed);
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (!m_dataSource || idx >= cellCount()) return;
    // Recycled before the source is asked, so the old cell can be dequeued for the same row and
    // two cells never show it.
    if (TableViewCell* old = cellAtIndex(idx)) recycleCell(old);
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    // A null cell leaves the row empty; the next layout finds no cell there and asks again.
    if (cell) placeCell(idx, cell);
}

void TableView::placeCell(unsigned idx, TableViewCell* cell) {
    // Holds the cell while it is taken out of the lists, which may own the last reference. Leaving
    // the used list before the index changes also keeps that list sorted by row.
    RefPtr<TableViewCell> keep(cell);
    // A data source may hand back a cell it kept without dequeueing, or one still in use.
    m_cellsFreed.erase(std::remove_if(m_cellsFreed.begin(), m_cellsFreed.end(),
                                      [cell](const RefPtr<TableViewCell>& c) { return c.get() == cell; }),
                       m_cellsFreed.end());
    m_cellsUsed.erase(std::remove_if(m_cellsUsed.begin(), m_cellsUsed.end(),
                                     [cell](const RefPtr<TableViewCell>& c) { return c.get() == cell; }),
                      m_cellsUsed.end());
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    if (cell->getParent() != m_container) {
        // No cleanup here: the cell is only changing parents and stays in use.
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell);
    }
    const auto at =
        std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), idx,
                         [](const RefPtr<TableViewCell>& c, unsigned i) { return c->getIdx() < i; });
    m_cellsUsed.insert(at, keep);
}

// Moves a cell from the used list to the back of the free queue. The delegate is called first,
// while the index and parent are still set; the local reference keeps the cell alive through the
// removals.
void TableView::recycleCell(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    m_cellsUsed.erase(std::remove_if(m_cellsUsed.begin(), m_cellsUsed.end(),
                                     [cell](const RefPtr<TableViewCell>& c) { return c.get() == cell; }),
                      m_cellsUsed.end());
    m_cellsFreed.push_back(keep);
    cell->reset();
    if (cell->getParent() == m_container) m_container->removeChild(cell, true);
}

void TableView::reloadData() {
    // Iterates over a copy because recycleCell erases from m_cellsUsed.
    const std::vector<RefPtr<TableViewCell>> used = m_cellsUsed;
    for (const RefPtr<TableViewCell>& cell : used) recycleCell(cell.get());
    updateCellPositions();
    updateContentSize();
    // The offset may not have changed, so the fill is started by hand. The delegate hears of a
    // scroll in that case too.
    if (cellCount() > 0) onScrolled();
}

void TableView::layoutVisibleCells() {
    const unsigned count = cellCount();
    const float total = count ? m_positions[count] : 0;
    // A scale of zero or less is taken as 1, which avoids dividing by zero.
    const float scale = m_container->getScaleY() > 0 ? m_container->getScaleY() : 1;
    const float lo = -getContentOffset().y / scale;
    const float hi = lo + m_viewSize.height / scale;
    float sLo = lo, sHi = hi;
    if (m_fillOrder == VerticalFillOrder::TOP_DOWN) {
        // Flips the visible span to count from the top: with a total of 1000, offset -700 and view
        // height 300, lo..hi is 700..1000 and becomes 0..300.
        sLo = total - hi;
        sHi = total - lo;
    }
    unsigned first = 1, last = 0;  // empty range
    if (count > 0 && sHi > 0 && sLo < total) {
        const auto begin = m_positions.begin();
        const auto end = begin + count;
        // The row containing the lower edge. Pulled past the start, sLo is negative and the search
        // gives -1, hence the clamp to 0.
        first = static_cast<unsigned>(
            std::max<std::ptrdiff_t>(0, (std::upper_bound(begin, end, sLo) - begin) - 1));
        // lower_bound leaves out a row that merely touches the far edge: with starts 0, 40, 100
        // and sHi = 100, the last row is 1.
        last = static_cast<unsigned>(
            std::max<std::ptrdiff_t>(0, (std::lower_bound(begin, end, sHi) - begin) - 1));
    }
    // Cells that left are recycled before new rows are requested, so the data source can reuse
    // them within the same pass.
    const std::vector<RefPtr<TableViewCell>> used = m_cellsUsed;
    for (const RefPtr<TableViewCell>& cell : used)
        if (first > last || cell->getIdx() < first || cell->getIdx() > last) recycleCell(cell.get());
    for (unsigned i = first; i <= last && first <= last; ++i)
        if (!cellAtIndex(i)) updateCellAtIndex(i);
}

void TableView::onScrolled() {
    // Cells are placed before the base class reports the scroll, so the delegate sees rows that
    // match the new offset.
    if (m_dataSource && m_container) layoutVisibleCells();
    ScrollView::onScrolled();
}

// ---------------------------------------------------------------- touches

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    // Converting through the container accounts for its offset and scale. A touch that hits no row
    // is still claimed, since a drag may start there.
    const unsigned idx = indexAtContainerPoint(m_container->convertToNodeSpace(touch->getLocation()));
    if (idx != TableViewCell::kInvalidIndex) {
        if (TableViewCell* cell = cellAtIndex(idx)) {
            m_touchedCell = cell;
            if (m_tableDelegate) m_tableDelegate->tableCellHighlight(this, cell);
        }
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    // Checked after the base class has updated the drag state. Once the cell is forgotten, the
    // release can no longer count as a tap.
    if (m_touchedCell && isTouchMoved()) forgetTouchedCell(true);
}

void TableView::onTouchEnded(Touch* touch) {
    if (touch == m_touch) {
        // A release away from the last move counts as a move first (it may turn into a drag).
        onTouchMoved(touch);
        if (m_touchedCell) {
            RefPtr<TableViewCell> cell = m_touchedCell;
            forgetTouchedCell(true);
            // The unhighlight callback may have reloaded the table, so the cell must still be the
            // one in use for its row before the tap is reported.
            const bool stillShown =
                cell->getIdx() != TableViewCell::kInvalidIndex && cellAtIndex(cell->getIdx()) == cell.get();
            if (stillShown && isTouchInside(touch->getLocation()) && m_tableDelegate)
                m_tableDelegate->tableCellTouched(this, cell.get());
        }
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch* touch) {
    if (touch == m_touch && m_touchedCell) forgetTouchedCell(true);
    ScrollView::onTouchCancelled(touch);
}

// Clears the member before calling the delegate, so a callback that leads back here finds no cell
// and the unhighlight is not sent twice.
void TableView::forgetTouchedCell(bool unhighlight) {
    RefPtr<TableViewCell> cell = m_touchedCell;
    m_touchedCell.reset();
    if (unhighlight && cell && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell.get());
}

void TableView::unregisterWithTouchDispatcher() {
    // Touch turned off under a finger: the cell gets its normal look back.
    forgetTouchedCell(true);
    ScrollView::unregisterWithTouchDispatcher();
}

void TableView::onExit() {
    // Drops the cell without telling the delegate. Doing it first means an unregister during the
    // base exit has nothing left to unhighlight.
    forgetTouchedCell(false);
    ScrollView::onExit();
}

}  // namespace eng

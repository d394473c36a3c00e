/*
 * Lays out equal cells in a scrolling grid and keeps cells only for the indices in sight.
 * updateContentSize derives the line count and the container size; offsetFromIndex and
 * indexFromOffset map between index and position from those two values, so they must be current
 * before either is used. Each scroll or reload ends in scrollViewDidScroll, which recycles cells
 * that left the view and asks the data source for the new ones. m_cellsUsed stays sorted by index
 * and m_indices mirrors it, so code that changes one must update the other. Touches find their
 * cell through the same mapping.
 */
#include "ui/MultiRowTableViewUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"

using namespace eng;

namespace {

// Truncation toward zero of a layout quotient, kept inside int so far-off points stay defined.
int truncated(double value) {
    constexpr double kLimit = 1 << 30;
    if (!(value == value)) return 0;  // NaN
    // Truncation maps a point slightly before the first line to that line: -0.03 becomes 0, not
    // -1. The clamp comes before the cast because converting an out-of-range double to int is
    // undefined.
    return static_cast<int>(std::max(-kLimit, std::min(kLimit, value)));
}

}  // namespace

// Returns an autoreleased table, or null when the initialisation fails; the caller must retain it
// or add it to a parent to keep it.
MultiRowTableViewUtil* MultiRowTableViewUtil::create(TableViewDataSourceUtil* dataSource,
                                                     const Size& viewSize, Node* container) {
    auto* table = new MultiRowTableViewUtil();
    if (!table->initWithDataSource(dataSource, viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

MultiRowTableViewUtil* MultiRowTableViewUtil::create(TableViewDataSourceUtil* dataSource,
                                                     const Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

bool MultiRowTableViewUtil::initWithDataSource(TableViewDataSourceUtil* dataSource, const Size& viewSize,
                                               Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    m_fillOrder = BOTTOM_UP;
    setDirection(Direction::VERTICAL);
    // This is the base class's scroll delegate, through which the table lays itself out; the owner
    // listens through the separate public `delegate` field.
    ScrollView::setDelegate(this);
    // A plain pointer that the table does not own: it is called for the count, the cell size and
    // the cells throughout the table's life. While it is null the table counts zero cells.
    m_dataSource = dataSource;
    updateContentSize();
    return true;
}

unsigned MultiRowTableViewUtil::cellCount() {
    return m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
}

Size MultiRowTableViewUtil::cellSize() const {
    return m_dataSource ? m_dataSource->cellSizeForTable(const_cast<MultiRowTableViewUtil*>(this)) : Size();
}

bool MultiRowTableViewUtil::fillsTopDown() const {
    return m_fillOrder == TOP_DOWN && getDirection() == Direction::HORIZONTAL;
}

// ---------------------------------------------------------------- layout

void MultiRowTableViewUtil::updateContentSize() {
    const Size cell = cellSize();
    const unsigned n = cellCount();
    const Size scaled(m_viewSize.width / m_container->getScaleX(),
                      m_viewSize.height / m_container->getScaleY());
    // A view smaller than one cell (or a cell of no size) still has one line.
    auto linesIn = [](float extent, float step) {
        if (step <= 0) return 1u;
        const double lines = std::floor(double(extent) / step);
        // The upper bound keeps the cast defined when a tiny step gives a huge quotient.
        return lines < 1 ? 1u : static_cast<unsigned>(std::min(lines, 1e6));
    };
    Size content;
    switch (getDirection()) {
        case Direction::HORIZONTAL: {
            m_lineCount = linesIn(m_viewSize.height, cell.height);
            const unsigned columns = (n + m_lineCount - 1) / m_lineCount;
            content = Size(std::max(columns * cell.width, scaled.width), m_lineCount * cell.height);
            break;
        }
        case Direction::VERTICAL:
            m_lineCount = linesIn(scaled.width, cell.width);
            // A table scrolling both ways skips the line above and so keeps the column count given
            // to setColCount.
            [[fallthrough]];
        case Direction::BOTH: {
            const unsigned rows = (n + m_lineCount - 1) / m_lineCount;
            content = Size(std::max(m_lineCount * cell.width, scaled.width), rows * cell.height);
            break;
        }
    }
    ScrollView::setContentSize(content);
    const int direction = static_cast<int>(getDirection());
    // The offset is set only on the first layout or after a change of direction, so a plain reload
    // keeps the scroll position.
    if (direction != m_previousDirection) {
        if (getDirection() == Direction::HORIZONTAL)
            setContentOffset(Vec2(0, 0));
        else
            setContentOffset(Vec2(0, minContainerOffset().y));
        m_previousDirection = direction;
    }
}

// Each line gets an equal slot of the content and the cell is centred in it. With 3 columns, a
// content width of 320 and cells of 100 by 80, index 4 is column 1 of row 1: x = 106.67 + 3.33 =
// 110, y = 80.
Vec2 MultiRowTableViewUtil::offsetFromIndex(unsigned idx) const {
    const Size cell = cellSize();
    const Size& content = getContentSize();
    const unsigned lines = m_lineCount;
    if (getDirection() != Direction::HORIZONTAL) {
        const float slot = content.width / lines;
        const double x = float(idx % lines) * slot + (double(slot) - cell.width) / 2;
        return Vec2(float(x), float(idx / lines) * cell.height);
    }
    const float x = float(idx / lines) * cell.width;
    const float slot = content.height / lines;
    const double pad = (double(slot) - cell.height) / 2;
    // Top-down filling counts the rows from the upper edge: with a content height of 240 and 3
    // rows of 80, row 0 lies at y = 160 and row 2 at y = 0.
    if (m_fillOrder == TOP_DOWN)
        return Vec2(x, float(content.height - (float(idx % lines + 1) * slot + pad)));
    return Vec2(x, float(float(idx % lines) * slot + pad));
}

// The inverse of offsetFromIndex. In its example layout the point (150, 100) gives column (150 -
// 3.33) / 106.67 = 1 and row 100 / 80 = 1, so index 1 + 3 * 1 = 4. A cell or slot without size
// gives -1.
int MultiRowTableViewUtil::indexFromOffset(Vec2 p) const {
    const Size cell = cellSize();
    if (cell.width <= 0 || cell.height <= 0) return -1;
    const Size& content = getContentSize();
    const int lines = static_cast<int>(m_lineCount);
    if (getDirection() != Direction::HORIZONTAL) {
        const double slot = double(content.width) / lines;
        if (slot <= 0) return -1;
        return truncated((p.x - (slot - cell.width) / 2) / slot) +
               lines * truncated(double(p.y) / cell.height);
    }
    const double slot = double(content.height) / lines;
    if (slot <= 0) return -1;
    const double inColumn = (p.y - (slot - cell.height) / 2) / slot;
    const int column = lines * truncated(double(p.x) / cell.width);
    // For top-down filling the callers first lower the point by one cell height. With 3 rows of
    // 80, a touch at y = 200 arrives as 120, which is 1.5 slots; 2 - 1.5 truncates to row 0, the
    // top one.
    if (m_fillOrder == TOP_DOWN) return truncated((lines - 1) - inColumn) + column;
    return truncated(inColumn) + column;
}

void MultiRowTableViewUtil::scrollViewDidScroll(ScrollView* /*view*/) {
    const unsigned n = cellCount();
    if (n == 0) return;
    // The owner hears of the scroll before any cell is recycled or loaded, and hears nothing while
    // the table is empty.
    if (delegate) delegate->scrollViewDidScroll(this);
    const Size cell = cellSize();
    if (cell.width <= 0 || cell.height <= 0) return;
    const float viewHeight = m_viewSize.height / m_container->getScaleY();
    // The negated content offset is the container point at the view's bottom left. The first index
    // is read there and the last at the opposite corner; for top-down filling the corners are top
    // left and bottom right.
    Vec2 offset = Vec2() - getContentOffset();
    if (fillsTopDown()) offset.y += viewHeight - cell.height;
    const int first = indexFromOffset(offset);
    offset.y += fillsTopDown() ? -viewHeight : viewHeight;
    offset.x += m_viewSize.width / m_container->getScaleX();
    const int last = indexFromOffset(offset);

    // Since m_cellsUsed is sorted, cells out of sight gather at its two ends. Each call removes
    // the cell from the vector, which is what ends the loop.
    while (!m_cellsUsed.empty() && int(m_cellsUsed.front()->getIdx()) < first)
        moveCellOutOfSight(m_cellsUsed.front().get());
    while (!m_cellsUsed.empty()) {
        const unsigned idx = m_cellsUsed.back()->getIdx();
        if (int(idx) <= last || idx > n - 1) break;
        moveCellOutOfSight(m_cellsUsed.back().get());
    }
    const int from = std::max(first, 0);
    // The range is cut to existing indices, and indices already in use are skipped, so a small
    // scroll asks the data source only for cells that came into sight.
    const int to = std::min<int64_t>(last, int64_t(n) - 1);
    for (int i = from; i <= to; ++i)
        if (!m_indices.count(unsigned(i))) updateCellAtIndex(unsigned(i));
}

void MultiRowTableViewUtil::scrollViewDidZoom(ScrollView* /*view*/) {}

// ---------------------------------------------------------------- cells

void MultiRowTableViewUtil::placeCell(TableViewCell* cell, unsigned idx) {
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
}

void MultiRowTableViewUtil::updateCellAtIndex(unsigned idx) {
    const unsigned n = cellCount();
    if (n == 0 || idx > n - 1) return;
    // The old cell is freed before the data source is asked, so dequeueCell can hand it out again
    // at once.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    RefPtr<TableViewCell> cell = m_dataSource->tableCellAtIndex(this, idx);
    // Without a new cell the index stays unused, and the next scroll with it in sight asks again.
    if (!cell) return;
    placeCell(cell.get(), idx);
    if (cell->getParent() != m_container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell.get());
    }
    // A data source handing back a cell already in use moves it here.
    auto same = std::find_if(m_cellsUsed.begin(), m_cellsUsed.end(),
                             [&](const RefPtr<TableViewCell>& c) { return c.get() == cell.get(); });
    // placeCell has already given the cell its new index, so its old entry must go before the
    // binary search, which relies on sorted order.
    if (same != m_cellsUsed.end()) m_cellsUsed.erase(same);
    auto at = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), idx,
                               [](const RefPtr<TableViewCell>& c, unsigned i) { return c->getIdx() < i; });
    m_cellsUsed.insert(at, cell);
    rebuildIndexSet();
}

// Moves a cell from use to the free queue. The local reference keeps it alive while the containers
// let go of it.
void MultiRowTableViewUtil::moveCellOutOfSight(TableViewCell* cellPtr) {
    RefPtr<TableViewCell> cell = cellPtr;
    if (delegate) delegate->tableCellWillRecycle(this, cell.get());
    // A recycled cell is no longer the touched one, so lifting the finger later cannot tap it
    // under another index.
    if (m_touchedCell.get() == cell.get()) m_touchedCell.reset();
    m_cellsFreed.push_back(cell);
    m_cellsUsed.erase(std::remove_if(m_cellsUsed.begin(), m_cellsUsed.end(),
                                     [&](const RefPtr<TableViewCell>& c) { return c.get() == cell.get(); }),
                      m_cellsUsed.end());
    // Done before reset() can alter the index the cell carries.
    m_indices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == m_container) m_container->removeChild(cell.get(), true);
}

void MultiRowTableViewUtil::rebuildIndexSet() {
    m_indices.clear();
    for (const auto& c : m_cellsUsed) m_indices.insert(c->getIdx());
}

// The set answers for unused indices without walking the cells.
TableViewCell* MultiRowTableViewUtil::cellAtIndex(unsigned idx) const {
    if (!m_indices.count(idx)) return nullptr;
    for (const auto& c : m_cellsUsed)
        if (c->getIdx() == idx) return c.get();
    return nullptr;
}

TableViewCell* MultiRowTableViewUtil::dequeueCell() {
    return eng::dequeueFreeCell(m_cellsFreed);
}

void MultiRowTableViewUtil::reloadData() {
    while (!m_cellsUsed.empty()) moveCellOutOfSight(m_cellsUsed.front().get());
    m_indices.clear();
    m_cellsUsed.clear();
    updateContentSize();
    // Called directly, so the view is filled even though nothing scrolled.
    if (cellCount() > 0) scrollViewDidScroll(this);
}

// The data source must already count the new cell, since idx is checked against the current count.
// With cells 2, 3 and 4 in use, inserting at 3 turns 3 and 4 into 4 and 5 before the new 3 is
// loaded.
void MultiRowTableViewUtil::insertCellAtIndex(unsigned idx) {
    const unsigned n = cellCount();
    if (n == 0 || idx > n - 1) return;
    if (cellAtIndex(idx)) {
        for (auto& c : m_cellsUsed)
            if (c->getIdx() >= idx) placeCell(c.get(), c->getIdx() + 1);
        rebuildIndexSet();
    }
    updateCellAtIndex(idx);
    updateContentSize();
}

void MultiRowTableViewUtil::removeCellAtIndex(unsigned idx) {
    const unsigned n = cellCount();
    if (n == 0 || idx > n - 1) return;
    TableViewCell* cell = cellAtIndex(idx);
    if (!cell) return;
    // The cell leaves first, so the shift creates no duplicate: removing 3 from 2, 3, 4 leaves 2
    // and turns 4 into 3.
    moveCellOutOfSight(cell);
    for (auto& c : m_cellsUsed)
        if (c->getIdx() > idx) placeCell(c.get(), c->getIdx() - 1);
    rebuildIndexSet();
}

void MultiRowTableViewUtil::goToIndex(unsigned idx) {
    setContentOffset(Vec2() - offsetFromIndex(idx), false);
    reloadData();
}

std::vector<TableViewCell*> MultiRowTableViewUtil::getDisplayedCell() const {
    std::vector<TableViewCell*> cells;
    for (const auto& c : m_cellsUsed) cells.push_back(c.get());
    return cells;
}

void MultiRowTableViewUtil::setColCount(unsigned count) {
    // The count is a divisor in the layout, hence at least one. In a table with a single scroll
    // direction the next updateContentSize replaces it.
    m_lineCount = std::max(count, 1u);
    if (getDirection() == Direction::BOTH) updateContentSize();
}

void MultiRowTableViewUtil::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    if (!m_cellsUsed.empty()) reloadData();
}

// ---------------------------------------------------------------- touches

bool MultiRowTableViewUtil::onTouchBegan(Touch* touch) {
    if (!isVisible()) return false;
    m_touchStart = convertTouchToNodeSpace(touch);
    const bool claimed = ScrollView::onTouchBegan(touch);
    // Only a claimed touch can end, so only it may highlight a cell.
    if (!claimed) return false;
    const Vec2 p = m_touchStart;
    if (p.x > 0 && p.y > 0 && p.x < m_viewSize.width && p.y < m_viewSize.height) {
        Vec2 inContainer = m_container->convertTouchToNodeSpace(touch);
        // Matches the shift that indexFromOffset expects for top-down filling.
        if (fillsTopDown()) inContainer.y -= cellSize().height;
        const int idx = indexFromOffset(inContainer);
        if (idx >= 0) {
            // Ends a highlight left from an earlier touch, so one cell at most is highlighted.
            if (m_touchedCell) endTouchedCell(false);
            m_touchedCell = cellAtIndex(unsigned(idx));
            if (m_touchedCell && delegate) delegate->tableCellHighlight(this, m_touchedCell.get());
        }
    }
    return true;
}

void MultiRowTableViewUtil::onTouchMoved(Touch* touch) {
    // With moves disabled the table neither scrolls nor gives up the touched cell, so lifting the
    // finger still taps it.
    if (!m_touchMoveEnabled) return;
    ScrollView::onTouchMoved(touch);
    if (!m_touchedCell || !isTouchMoved()) return;
    const Vec2 travel = convertTouchToNodeSpace(touch) - m_touchStart;
    // Measured from where the touch began: a travel of (60, 70) is about 92 and drops the tap for
    // good, even if the finger returns.
    if (travel.length() > kTapSlop) endTouchedCell(false);
}

void MultiRowTableViewUtil::endTouchedCell(bool tap) {
    RefPtr<TableViewCell> cell = m_touchedCell;
    // Cleared before the callbacks, so a delegate that reloads the table from them finds no
    // touched cell; the local reference keeps the cell alive until both are done.
    m_touchedCell.reset();
    if (!cell || !delegate) return;
    delegate->tableCellUnhighlight(this, cell.get());
    if (tap) delegate->tableCellTouched(this, cell.get());
}

void MultiRowTableViewUtil::onTouchEnded(Touch* touch) {
    // A hidden table taps nothing, but its drag still ends so the next touch is taken.
    endTouchedCell(isVisible());
    ScrollView::onTouchEnded(touch);
}

void MultiRowTableViewUtil::onTouchCancelled(Touch* touch) {
    ScrollView::onTouchCancelled(touch);
    endTouchedCell(false);
}

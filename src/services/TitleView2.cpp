/*
 * Shows payment rows in a scrolling table for which the view is its own data source. setData
 * copies the rows and reloads, and the table then calls back for the row count, size and cells.
 */
#include "services/TitleView2.h"

#include "services/TitleItem2.h"

TitleView2* TitleView2::create() {
    return eng::createRef<TitleView2>();
}

bool TitleView2::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    // Lets the anchor count when the view is placed, which VendorPayment uses to hang it by its
    // bottom right corner.
    setIgnoreAnchorPointForPosition(false);
    m_table = eng::TableView::create(this, eng::Size(kWidth, kHeight));
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setIgnoreAnchorPointForPosition(false);
    m_table->setAnchorPoint(eng::Vec2(0, 1));
    m_table->setPosition(eng::Vec2(90, 460));
    m_table->setTouchPriority(-99999);
    addChild(m_table);
    return true;
}

void TitleView2::setData(const std::vector<st_Payment>& rows) {
    m_rows = rows;
    m_table->reloadData();
}

eng::Size TitleView2::cellSizeForTable(eng::TableView*) {
    return eng::Size(kWidth, kRowHeight);
}

eng::TableViewCell* TitleView2::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    auto* item = dynamic_cast<TitleItem2*>(table->dequeueCell());
    // A new cell is made just when the table has none to reuse.
    if (item == nullptr) item = TitleItem2::create(eng::Size(kWidth, kRowHeight));
    if (idx < m_rows.size()) item->setData(m_rows[idx]);
    return item;
}

unsigned TitleView2::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(m_rows.size());
}

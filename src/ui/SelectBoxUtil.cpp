/*
 * Runs a drop-down box as one layer that is both the data source and the delegate of its table.
 * The visibility of the list is the open or closed state: touches on the layer open and close it,
 * and a touched cell records the pick, closes it and tells the delegate. The rows are copied in
 * setData, and the table reads them back through the callbacks, so it must be reloaded whenever
 * they change.
 */
#include "ui/SelectBoxUtil.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"

using namespace eng;

SelectBoxUtil* SelectBoxUtil::create(const std::string& boxImage, const std::string& placeholder,
                                     float height) {
    auto* obj = new SelectBoxUtil();
    if (!obj->initWithBox(boxImage, placeholder, height)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

bool SelectBoxUtil::initWithBox(const std::string& boxImage, const std::string& placeholder, float height) {
    if (!Layer::init()) return false;
    // Set before the table is created and loaded, because the cell size callback reads it.
    m_height = height;
    setTouchEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    m_box = Scale9Sprite::create(boxImage);
    m_box->setPreferredSize(Size(kWidth, height));
    m_box->setAnchorPoint(Vec2(0, 0));
    m_box->setPosition(Vec2(0, 0));
    addChild(m_box);
    m_boxLabel = LabelUtil::createLabelUtil(placeholder.c_str(), 25, Color3B(0, 0, 0),
                                            "fonts/UTMNeoSansIntelBold.ttf");
    if (!m_boxLabel) return false;
    m_boxLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_boxLabel->setPosition(Vec2(30, height / 2));
    m_box->addChild(m_boxLabel);
    setContentSize(m_box->getContentSize());
    Sprite* arrow = Sprite::create("napthe/bt_down.png");
    arrow->setAnchorPoint(Vec2(1, 0.5f));
    arrow->setPosition(Vec2(kWidth - 20, height / 2));
    m_box->addChild(arrow);

    m_list = Scale9Sprite::create("util/bg.png");
    m_list->setColor(Color3B(0, 0, 0));
    m_list->setVisible(false);
    // The list's top-left corner sits on the box's lower-left corner, so a taller list grows
    // downwards and does not cover the box.
    m_list->setAnchorPoint(Vec2(0, 1));
    m_list->setPosition(Vec2(0, 0));
    m_list->setPreferredSize(Size(kWidth, height));
    addChild(m_list, -10);

    m_table = TableView::create(this, Size(kWidth, height));
    if (!m_table) return false;
    m_table->setDelegate(this);
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    // Hangs from its top-left corner, so moving it to the list's height puts it over the list.
    m_table->setIgnoreAnchorPointForPosition(false);
    m_table->setAnchorPoint(Vec2(0, 1));
    m_table->setPosition(Vec2(0, 0));
    m_table->setTouchEnabled(true);
    m_list->addChild(m_table);
    m_table->reloadData();
    selectedIndex = -1;
    return true;
}

void SelectBoxUtil::setData(const std::vector<st_Vendor>& rows) {
    m_rows = rows;
    // The extra 0.6 leaves part of a further row's height. With a height of 60, two rows give 156
    // and ten rows give 276.
    const float listHeight = m_height * (float(std::min<size_t>(m_rows.size(), 4)) + 0.6f);
    m_list->setPreferredSize(Size(m_list->getContentSize().width, listHeight));
    m_table->setPosition(Vec2(0, listHeight));
    // The list is resized first because the table takes its view size from it.
    m_table->setViewSize(m_list->getContentSize());
    m_table->reloadData();
}

st_Vendor SelectBoxUtil::getSelectData() const {
    // The pick survives setData, so an index from a longer list may now be past the end.
    if (selectedIndex < 0 || size_t(selectedIndex) >= m_rows.size()) return st_Vendor{-1, ""};
    return m_rows[size_t(selectedIndex)];
}

void SelectBoxUtil::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    m_table->setTouchPriority(priority - 1);
}

Size SelectBoxUtil::cellSizeForTable(TableView* /*table*/) {
    return Size(kWidth, m_height);
}

unsigned SelectBoxUtil::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<unsigned>(m_rows.size());
}

TableViewCell* SelectBoxUtil::tableCellAtIndex(TableView* table, unsigned idx) {
    auto* item = dynamic_cast<SelectBoxItem*>(table->dequeueCell());
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type.
    if (!item) item = SelectBoxItem::create(cellSizeForTable(table));
    if (idx < m_rows.size()) item->setData(m_rows[idx]);
    return item;
}

void SelectBoxUtil::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
    // A cell reported while the list is closed must not change the pick.
    if (!m_list->isVisible() || !cell || cell->getIdx() >= m_rows.size()) return;
    selectedIndex = int(cell->getIdx());
    m_list->setVisible(false);
    m_boxLabel->setString(m_rows[cell->getIdx()].name);
    // Told last, so the delegate already sees the new index, the new text and a closed list.
    if (delegate) delegate->onSelectItem(this, selectedIndex);
}

bool SelectBoxUtil::inBox(const Vec2& world) const {
    const Size& size = m_box->getContentSize();
    // The box size is cut to whole units: a height of 60.5 counts as 60.
    return Rect(0, 0, float(int(size.width)), float(int(size.height)))
        .containsPoint(convertToNodeSpace(world));
}

bool SelectBoxUtil::inList(const Vec2& world) const {
    const Size& size = m_list->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(m_list->convertToNodeSpace(world));
}

bool SelectBoxUtil::onTouchBegan(Touch* touch) {
    m_touchBeganInList = false;
    // A closed box claims only touches that start on it. An open one claims every touch, so that a
    // tap elsewhere can close the list.
    if (!m_list->isVisible()) return inBox(touch->getLocation());
    m_touchBeganInList = inList(touch->getLocation());
    return true;
}

void SelectBoxUtil::onTouchEnded(Touch* touch) {
    const Vec2 end = touch->getLocation();
    // While the list is open only the list counts as inside, so a tap on the box closes it.
    const bool inside = m_list->isVisible() ? inList(end) : inBox(end);
    if (inside) {
        m_list->setVisible(true);
        return;
    }
    // A touch that began in the list and ended outside leaves the list as it is, so dragging out
    // of it does not close it.
    if (m_touchBeganInList) return;
    m_list->setVisible(false);
}

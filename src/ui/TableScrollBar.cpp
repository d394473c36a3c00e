/*
 * Builds a three-piece thumb and lays it out from a table's widths on each setTableView call. The
 * pieces are made in initWithFiles, so that must have succeeded first. A minimum width set later
 * counts only from the next setTableView call.
 */
#include "ui/TableScrollBar.h"

#include <algorithm>

using namespace eng;

TableScrollBar* TableScrollBar::create(const std::string& left, const std::string& middle,
                                       const std::string& right) {
    auto* obj = new TableScrollBar();
    if (!obj->initWithFiles(left, middle, right)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

bool TableScrollBar::initWithFiles(const std::string& left, const std::string& middle,
                                   const std::string& right) {
    if (!Layer::init()) return false;
    m_left = Sprite::create(left);
    m_middle = Sprite::create(middle);
    m_right = Sprite::create(right);
    for (Sprite* piece : {m_left, m_middle, m_right}) {
        piece->setAnchorPoint(Vec2(0, 0));
        addChild(piece);
    }
    return true;
}

void TableScrollBar::setTableView(ScrollView* table) {
    m_table.reset(table);
    // A null table leaves the last layout in place.
    if (!table) return;
    const float view = table->getViewSize().width;
    const float content = table->getContentSize().width;
    // A view of 400 over content of 1600 gives 400 * 0.25 = 100. Content that is narrower than the
    // view, or has no width, gives the full view width.
    const float share = content > 0 ? view * std::min(1.0f, view / content) : view;
    m_thumbWidth = std::max(m_minWidth, share);
    const float caps = m_left->getContentSize().width + m_right->getContentSize().width;
    // The caps keep their own widths and only the middle stretches: a thumb of 100 with caps of 10
    // each leaves 80, so a middle image 4 wide is scaled by 20.
    const float middleWidth = std::max(0.0f, m_thumbWidth - caps);
    const float natural = m_middle->getContentSize().width;
    m_middle->setScaleX(natural > 0 ? middleWidth / natural : 0);
    m_left->setPosition(Vec2(0, 0));
    m_middle->setPosition(Vec2(m_left->getContentSize().width, 0));
    m_right->setPosition(Vec2(m_left->getContentSize().width + middleWidth, 0));
}

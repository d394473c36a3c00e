/*
 * Shows a PageView that uses this node as both its data source and its delegate, with numbered
 * cells that are reused as pages scroll.
 */
#include "ui/TestGui.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "ui/LabelUtil.h"

using namespace eng;

namespace {
// Tags given to a cell's children, so that a reused cell's label can be found again.
constexpr int kBoardTag = 1;
constexpr int kNumberTag = 2;
}  // namespace

TestGui* TestGui::create() {
    return createRef<TestGui>();
}

bool TestGui::init() {
    if (!Node::init()) return false;
    m_pages = PageView::create(this, Size(900, 320));
    if (!m_pages) return false;
    m_pages->delegate = this;
    m_pages->setDirection(ScrollView::Direction::HORIZONTAL);
    // The delegate and direction are set first, so they already apply when the cells are loaded.
    m_pages->reloadData();
    addChild(m_pages);
    m_pages->floatToPage(0);
    return true;
}

TableViewCell* TestGui::tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) {
    ENG_LOGD("%u index", idx);
    TableViewCell* cell = table->dequeueCell();
    // A reused cell still has its board and label; adding them again would stack duplicates.
    if (!cell) {
        cell = TableViewCell::create();
        Sprite* board = Sprite::create("learn/tracnghiem/export/board_chapter.png");
        board->setAnchorPoint(Vec2(0, 0));
        cell->addChild(board, 0, kBoardTag);
        LabelUtil* number =
            LabelUtil::createLabelUtil("", 30, Color3B(255, 255, 255), "fonts/UTMNeoSansIntelBold.ttf");
        number->setPosition(Vec2(225, 80));
        cell->addChild(number, 1, kNumberTag);
    }
    cell->setContentSize(Size(450, 160));
    // Done for new and reused cells alike, since a reused label still shows its former index.
    if (auto* number = dynamic_cast<LabelUtil*>(cell->getChildByTag(kNumberTag)))
        number->setString(std::to_string(idx));
    return cell;
}

/*
 * A popup over a dark cover that lists the shared ranking in RankVO through a table view. The
 * popup is the table's data source: a reload makes the table ask for the row count, size and
 * cells, which are read straight from the shared list rather than from a copy. A request for one
 * game goes out through RankLayout, and the table is reloaded only when RankLayout accepts the
 * answer.
 */
#include "lobby/RankIngame.h"

#include "com/security/model/RankVO.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/Q47_RankItem.h"
#include "lobby/Q47_RankItemIngame.h"
#include "lobby/RankLayout.h"
#include "ui/ButtonUtil.h"

using eng::Vec2;

RankIngame* RankIngame::create() {
    return eng::createRef<RankIngame>();
}

bool RankIngame::init() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 190), visible.width, visible.height)) return false;
    setPosition(0, 0);
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_panel = eng::Sprite::create("lobby/topThang.png");
    m_panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_panel);
    // The view is 420 high and a row 65, so about six and a half rows show at once.
    m_table = eng::TableView::create(this, eng::Size(364, 420));
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    // The cover claims every touch, so the table and the close menu use the next lower number to
    // be asked before it.
    m_table->setTouchPriority(kTouchPriority - 1);
    m_table->setPosition(24, 40);
    m_panel->addChild(m_table);
    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 1);
    m_panel->addChild(menu);
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "napthe/bt_close.png", this, menu_selector(RankIngame::onCloseBtnClicked));
    close->setPosition(380, 555);
    menu->addChild(close);
    // Needs the table, and shows what the shared list already holds without waiting for a request.
    reload();
    return true;
}

void RankIngame::reload() {
    m_table->reloadData();
    // A list of another length starts again at its first row.
    m_table->setContentOffset(m_table->minContainerOffset());
}

void RankIngame::requestTopGame(const std::string& gameKey) {
    RankLayout::sendTopGame(gameKey, this, httpresponse_selector(RankIngame::onResponse));
}

void RankIngame::onResponse(eng::HttpClient*, eng::HttpResponse* response) {
    if (RankLayout::takeTopGame(response)) reload();
}

void RankIngame::onCloseBtnClicked(eng::Ref*) {
    // Keeps the popup alive through its own removal from the parent.
    eng::RefPtr<RankIngame> keep(this);
    removeFromParent();
}

bool RankIngame::onTouchBegan(eng::Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const eng::Size size = m_panel->getContentSize();
    // The panel is anchored at its centre, so half its size is taken off to get the lower left
    // corner. A 400 by 600 panel centred at (640, 360) starts at (440, 60). Touches exactly on the
    // edge count as inside.
    const Vec2 origin = m_panel->getPosition() - Vec2(size.width / 2, size.height / 2);
    if (p.x < origin.x || p.y < origin.y || p.x > origin.x + size.width || p.y > origin.y + size.height) {
        eng::RefPtr<RankIngame> keep(this);
        removeFromParent();
    }
    // Claimed even after the popup has removed itself, and no member is used past that point.
    return true;
}

eng::Size RankIngame::cellSizeForTable(eng::TableView*) {
    return eng::Size(Q47_RankItem::kWidth, Q47_RankItem::kHeight);
}

unsigned RankIngame::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(RankVO::ranks_arr.size());
}

eng::TableViewCell* RankIngame::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    // An empty reuse queue gives null, which the cast passes on, so a new cell is made.
    auto* cell = dynamic_cast<Q47_RankItemIngame*>(table->dequeueCell());
    if (!cell) cell = Q47_RankItemIngame::create(cellSizeForTable(table));
    // The shared list can change between counting and drawing; an index past its end leaves the
    // cell as it is.
    if (idx < RankVO::ranks_arr.size()) cell->setData(&RankVO::ranks_arr[idx]);
    return cell;
}

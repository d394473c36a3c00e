/*
 * Shows a dimmed layer with a panel, a close button and a table that pulls its rows from this
 * object. Showing the popup sends a history request; the rows come back through setData, which
 * stores them and reloads the table. The table then calls the data source methods, which read
 * m_rows. Until new rows are set, the popup keeps showing the earlier ones.
 */
#include "minigames/taixiu/TX_HistoryPopup.h"

#include "com/security/model/SoundManager.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "minigames/MiniGameController.h"
#include "minigames/taixiu/TX_HistoryItem.h"

using namespace eng;

namespace {
// Tops of the stripes behind the rows, below the panel's top edge.
const float kStripeTops[TX_HistoryPopup::kStripes] = {150, 310, 470, 650};
}  // namespace

TX_HistoryPopup* TX_HistoryPopup::create() {
    return createRef<TX_HistoryPopup>();
}

bool TX_HistoryPopup::init() {
    if (!initWithColor(Color4B(0, 0, 0, 100))) return false;
    setTouchEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    m_panel = Sprite::create("util/txbg.png");
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel);
    const Size ps = m_panel->getContentSize();
    // Stripes hang from the panel, not the table, so they stay in place while the rows scroll over
    // them. The first three are 160 apart, two cell heights of 80.
    for (float top : kStripeTops) {
        Scale9Sprite* stripe = Scale9Sprite::create("game/taixiu/row.png");
        stripe->setContentSize(Size(930, 80));
        // With the anchor at the top centre, the position gives the top edge: a top of 150 starts
        // the stripe 150 below the panel's edge.
        stripe->setAnchorPoint(Vec2(0.5f, 1));
        stripe->setPosition(ps.width / 2, ps.height - top);
        m_panel->addChild(stripe);
        m_stripes.push_back(stripe);
    }
    Sprite* title = Sprite::create("game/taixiu/text_lichSu.png");
    title->setAnchorPoint(Vec2(0.5f, 1));
    title->setPosition(ps.width / 2, ps.height - 30);
    m_panel->addChild(title);
    Sprite* header = Sprite::create("game/taixiu/title_des.png");
    header->setAnchorPoint(Vec2(0.5f, 1));
    header->setPosition(ps.width / 2, ps.height - 85);
    m_panel->addChild(header);
    m_headerLine = Sprite::create("game/taixiu/line.png");
    m_headerLine->setAnchorPoint(Vec2(0.5f, 1));
    m_headerLine->setPosition(header->getContentSize().width / 2, 0);
    header->addChild(m_headerLine);

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_panel->addChild(m_menu, 5);
    MenuItemSprite* close =
        MenuItemSprite::create(Sprite::create("napthe/bt_close.png"), Sprite::create("napthe/bt_close.png"),
                               this, static_cast<SEL_MenuHandler>(&TX_HistoryPopup::onClose));
    close->setPosition(ps.width + 15, ps.height + 10);
    m_menu->addChild(close);

    // The window is 400 high and a cell 80, so five full rows fit at once.
    m_table = TableView::create(this, Size(ps.width, kTableHeight));
    m_table->setDelegate(this);
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(-30, 60);
    m_panel->addChild(m_table, 2);
    return true;
}

void TX_HistoryPopup::setVisible(bool visible) {
    LayerColor::setVisible(visible);
    // Only showing sends the request. Hiding sends nothing, and calling this with true on a popup
    // already open asks again.
    if (visible) MiniGameController::getInstance()->TX_sendGetHistory();
}

void TX_HistoryPopup::setData(const std::vector<st_TX_ResultDetail>& rows) {
    // The rows must be stored before the reload, because the table reads their number and content
    // from m_rows.
    m_rows = rows;
    m_table->reloadData();
    // A new list starts again at its first row.
    m_table->setContentOffset(m_table->minContainerOffset());
}

// Table and menu are given a value one below the layer's, so all three have to move together. It
// needs the table and menu that init creates.
void TX_HistoryPopup::setTouchPriority(int priority) {
    LayerColor::setTouchPriority(priority);
    m_table->setTouchPriority(priority - 1);
    m_menu->setTouchPriority(priority - 1);
}

void TX_HistoryPopup::onClose(Ref*) {
    SoundManager::playCloseWindow();
    LayerColor::setVisible(false);
}

// A hidden popup refuses the touch. A visible one claims it wherever it lands, and a touch outside
// the panel also closes the popup.
bool TX_HistoryPopup::onTouchBegan(Touch* touch) {
    if (!isVisible()) return false;
    // In the panel's own coordinates its corners are (0, 0) and its content size, so the test
    // below holds wherever the panel stands.
    const Vec2 at = m_panel->convertToNodeSpace(touch->getLocation());
    const Size ps = m_panel->getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > ps.width || at.y > ps.height) LayerColor::setVisible(false);
    return true;
}

Size TX_HistoryPopup::cellSizeForTable(TableView*) {
    return Size(m_panel->getContentSize().width - 10, kCellHeight);
}

TableViewCell* TX_HistoryPopup::tableCellAtIndex(TableView* table, unsigned idx) {
    // A cell that scrolled out is reused when the table has one; with none to reuse the cast gives
    // null and a new cell is made. A reused cell still carries its old row, so setData has to run
    // each time.
    auto* item = dynamic_cast<TX_HistoryItem*>(table->dequeueCell());
    if (!item) item = TX_HistoryItem::create(cellSizeForTable(table));
    if (item && idx < m_rows.size()) item->setData(m_rows[idx]);
    return item;
}

unsigned TX_HistoryPopup::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(m_rows.size());
}

TX_HistoryItem* TX_HistoryPopup::getItem(unsigned index) const {
    return dynamic_cast<TX_HistoryItem*>(m_table->cellAtIndex(index));
}

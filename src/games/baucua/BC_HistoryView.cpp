/*
 * Builds the history panel and serves as the data source of its table, with m_rounds as the shared
 * list. setData and pushData change that list, trim it and reload the table, which draws its row
 * count and cells from it. The close button and a touch ending left of the panel take the same
 * path, through the owner if there is one.
 */
#include "games/baucua/BC_HistoryView.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "games/baucua/BC_GameView.h"
#include "games/baucua/BC_HistoryItem.h"
#include "ui/ButtonUtil.h"

using namespace eng;

namespace {
constexpr int kBlinkTag = 5501;
}  // namespace

BC_HistoryView* BC_HistoryView::create() {
    return createRef<BC_HistoryView>();
}

bool BC_HistoryView::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    const Size visible = Director::getInstance()->getVisibleSize();

    Sprite* background = Sprite::create("game/bacay/bg_cuoc.png");
    background->setAnchorPoint(Vec2(1, 0));
    background->setPosition(visible.width, 0);
    const float bgHeight = background->getContentSize().height;
    if (bgHeight > 0) background->setScaleY(visible.height / bgHeight);
    addChild(background, -100);

    Sprite* title = Sprite::create("game/baucua/text_lichsu.png");
    const Size t = title->getContentSize();
    title->setPosition(visible.width - 55 - t.width / 2, visible.height - t.height / 2 - 15);
    addChild(title);
    Sprite* line = Sprite::create("line.png");
    line->setPosition(t.width / 2, -15);
    title->addChild(line);

    MenuItemSprite* close = ButtonUtil::createButtonWithImage(
        "game/bt_close.png", this, static_cast<SEL_MenuHandler>(&BC_HistoryView::onCloseBtnClicked));
    close->setScale(0.8f);
    close->setAnchorPoint(Vec2(0.5f, 0.5f));
    close->setPosition(visible.width - 30, visible.height - 40);
    Menu* menu = Menu::create(close);
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 1);
    addChild(menu, 1);

    m_table = TableView::create(this, Size(kTableWidth, visible.height - 50));
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    m_table->setIgnoreAnchorPointForPosition(false);
    m_table->setAnchorPoint(Vec2(0.5f, 0));
    m_table->setPosition(title->getPositionX(), -50);
    m_table->setTouchPriority(kTouchPriority - 1);
    addChild(m_table);
    m_table->reloadData();
    return true;
}

void BC_HistoryView::setVisible(bool visible) {
    Layer::setVisible(visible);
    // m_table is null until init has built it, so a call before then changes only the layer.
    if (m_table) m_table->setTouchEnabled(visible);
}

void BC_HistoryView::setOwner(BC_GameView* owner) {
    m_owner.reset(owner);
}

void BC_HistoryView::trim() {
    // Rounds are kept oldest first, so the surplus goes from the front: 63 rounds lose their first
    // 3.
    if (m_rounds.size() > kMaxRounds)
        m_rounds.erase(m_rounds.begin(), m_rounds.begin() + static_cast<long>(m_rounds.size() - kMaxRounds));
}

void BC_HistoryView::setData(const std::vector<st_BauCuaHistory>& rounds) {
    m_rounds = rounds;
    trim();
    m_table->reloadData();
}

void BC_HistoryView::pushData(const st_BauCuaHistory& round) {
    m_rounds.push_back(round);
    trim();
    m_table->reloadData();
}

void BC_HistoryView::onCloseBtnClicked(Ref*) {
    // A panel without a table screen only hides itself.
    if (BC_GameView* owner = m_owner.get())
        owner->showHistory(false);
    else
        setVisible(false);
}

Size BC_HistoryView::cellSizeForTable(TableView*) {
    return Size(kTableWidth, kRowHeight);
}

unsigned BC_HistoryView::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(m_rounds.size());
}

TableViewCell* BC_HistoryView::tableCellAtIndex(TableView* table, unsigned idx) {
    // Without a reusable cell of this type the cast gives null and a new row is made.
    auto* cell = dynamic_cast<BC_HistoryItem*>(table->dequeueCell());
    if (!cell) cell = BC_HistoryItem::create(Size(kTableWidth, kRowHeight));
    // A reused row may still run the endless blink or have been left hidden by it, so both are
    // undone before it is filled.
    cell->stopAllActions();
    cell->setVisible(true);
    if (idx < m_rounds.size()) cell->setData(m_rounds[idx].getSlotResult());
    // Written as idx + 1 because size() - 1 would wrap around for an empty list. With 60 rounds
    // only row 59, the newest, blinks.
    if (idx + 1 == m_rounds.size()) {
        Action* blink = RepeatForever::create(Blink::create(5, 20));
        blink->setTag(kBlinkTag);
        cell->runAction(blink);
    }
    return cell;
}

bool BC_HistoryView::onTouchBegan(Touch*) {
    // Claiming the touch while visible is what lets onTouchEnded see where it ends.
    return isVisible();
}

void BC_HistoryView::onTouchEnded(Touch* touch) {
    const Size visible = Director::getInstance()->getVisibleSize();
    // With a visible width of 1280, a touch that ends at x below 960 closes the panel.
    if (touch->getLocation().x < visible.width - kTableWidth) onCloseBtnClicked(nullptr);
}

/*
 * Shows the exchange history as a table and opens the card detail of a row. HistoryView is the
 * table's data source: reloadData makes the table ask for cells, and tableCellAtIndex fills a new
 * or recycled HistoryItem from HistoryVO::data. The view reads that shared list on each request
 * and holds no copy, while a row keeps its own copy for detailOnClick to hand to HistoryDetail.
 * init creates m_table, so it has to succeed before reloadData or a history notification can be
 * handled.
 */
#include "services/HistoryView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/SoundManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "services/HistoryDetail.h"
#include "services/PopupScale.h"
#include "ui/ButtonUtil.h"
#include "ui/EngineScreenPort.h"
#include "ui/StringUtil.h"

namespace {
constexpr const char* kRowFont = "fonts/UTMNeoSansIntel.ttf";
constexpr float kRowFontSize = 23.0f;
constexpr float kRowHeight = 60.0f;
constexpr float kPanelWidth = 1180.0f;
constexpr float kPanelHeight = 660.0f;
}  // namespace

HistoryItem* HistoryItem::create(const eng::Size& size) {
    return eng::createRef<HistoryItem>(size);
}

// Builds the fixed parts of a row once; the texts stay empty until setData. The labels are
// anchored at their left middle, so each column starts at its x however long the text is.
bool HistoryItem::init(const eng::Size& size) {
    if (!eng::TableViewCell::init()) return false;
    setContentSize(size);
    const float mid = size.height / 2;
    auto makeLabel = [this, mid](float x, const eng::Color3B& colour) {
        eng::Label* label = eng::Label::create("", kRowFont, kRowFontSize);
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(eng::Vec2(x, mid));
        label->setColor(colour);
        addChild(label);
        return label;
    };
    m_created = makeLabel(30, eng::Color3B(255, 255, 255));
    m_prize = makeLabel(320, eng::Color3B(255, 255, 0));
    m_status = makeLabel(600, eng::Color3B(255, 255, 255));
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // This number is lower than the -9031 that HistoryView::init gives the table and its own menu.
    // Keep the three in step when changing one, since the row's button lies inside the table.
    menu->setTouchPriority(-12031);
    addChild(menu, 1);
    m_detail = ButtonUtil::createButtonWithImage("util/chitiet.png", this,
                                                 menu_selector(HistoryItem::detailOnClick));
    if (m_detail) {
        m_detail->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_detail->setPosition(840, mid);
        // Hidden until setData finds a row with status 1.
        m_detail->setVisible(false);
        menu->addChild(m_detail);
    }
    if (eng::Sprite* line = eng::Sprite::create("line_menu.png")) {
        line->setAnchorPoint(eng::Vec2(0.5f, 0));
        line->setPosition(size.width / 2 - 80, -5);
        addChild(line);
    }
    return true;
}

// Can run many times on one cell, because the table recycles cells; each label, the flag and the
// copy are therefore overwritten on every call. The status text is looked up by a composed key:
// status 1 reads "t_m_stt_1".
void HistoryItem::setData(const st_History& row) {
    ConfigLoader* config = ConfigLoader::getInstance();
    m_created->setString(row.created_time);
    m_prize->setString(PaymentVO::getVendorRewardName(row.vendor_id) + " " +
                       StringUtil::formatNumber(PaymentVO::getPriceOfItem(row.item_id), 3, false) +
                       config->CFS("c_vnd"));
    m_status->setString(config->CFS("t_m_stt_" + std::to_string(row.status)));
    m_hasDetail = row.status == 1;
    m_data = row;
    // A recycled row hides the button again.
    if (m_detail) m_detail->setVisible(m_hasDetail);
}

// Checks m_hasDetail itself and does not rely on the button being hidden. The popup is added to
// the running scene, not to this row, so it is outside the table and its recycling. It gets
// m_data, the row's own copy.
void HistoryItem::detailOnClick(eng::Ref*) {
    if (!m_hasDetail) return;
    eng::Node* running = eng::Director::getInstance()->getRunningScene();
    if (running == nullptr) return;
    HistoryDetail* detail = HistoryDetail::create();
    if (detail == nullptr) return;
    running->addChild(detail, 999, HistoryDetail::kTag);
    detail->show();
    detail->setContent(m_data);
}

// Listens just while the view is on stage. onExit removes the observer under the same name, so the
// two must change together.
void HistoryView::onEnter() {
    eng::Layer::onEnter();
    eng::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(HistoryView::onHistoryChanged), EngineScreenPort::kHistoryChanged);
}

void HistoryView::onExit() {
    eng::NotificationCenter::getInstance()->removeObserver(this, EngineScreenPort::kHistoryChanged);
    eng::Layer::onExit();
}

void HistoryView::onHistoryChanged(eng::Ref*) {
    reloadData();
}

HistoryView* HistoryView::create() {
    return eng::createRef<HistoryView>();
}

bool HistoryView::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setTouchPriority(-9000);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // A nine-slice: the list keeps its size whatever picture the resources hold.
    m_panel = eng::Scale9Sprite::create("txbg.png");
    // The children below are placed by this size. With 1180 x 660 the strip is centred at y 540
    // and covers 515 to 565, and the table runs from y 30 to 505, which leaves 10 units between
    // them.
    m_panel->setContentSize(eng::Size(kPanelWidth, kPanelHeight));
    m_panel->setPosition(win.width / 2, win.height / 2);
    addChild(m_panel, 1);
    const eng::Size panel = m_panel->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("napthe/text_lsgd.png")) {
        title->setPosition(panel.width / 2, panel.height - 55);
        m_panel->addChild(title, 2);
    }
    eng::Scale9Sprite* strip = eng::Scale9Sprite::create("util/rowTabList1.png");
    strip->setContentSize(eng::Size(kPanelWidth - 80, 50));
    strip->setPosition(panel.width / 2, panel.height - 120);
    m_panel->addChild(strip, 3);
    if (eng::Sprite* line = eng::Sprite::create("util/line.png")) {
        line->setPosition(strip->getContentSize().width / 2, 0);
        strip->addChild(line);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-9031);
    m_panel->addChild(menu, 10);
    if (eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage(
            "napthe/bt_close.png", this, menu_selector(HistoryView::closeOnClick))) {
        close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        close->setPosition(1000, 600);
        menu->addChild(close);
    }

    // Set before the table is created, because cellSizeForTable returns it and new rows are built
    // with it.
    m_cellSize = eng::Size(win.width - 100, kRowHeight);
    m_table = eng::TableView::create(this, eng::Size(panel.width, panel.height - 185));
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setAnchorPoint(eng::Vec2(0, 0));
    m_table->setPosition(eng::Vec2(10, 30));
    // Same priority as the close button's menu and below the layer's own -9000.
    m_table->setTouchPriority(-9031);
    m_panel->addChild(m_table, 9);
    PopupScale::fitWide(m_panel);
    return true;
}

// Claims each touch offered to the layer, wherever it lands; a touch beside the panel does not
// close this view.
bool HistoryView::onTouchBegan(eng::Touch*) {
    return true;
}

void HistoryView::show() {
    SoundManager::playShowWindow();
}

void HistoryView::reloadData() {
    // The reload comes first, because the offset below is computed from the container as it stands
    // after the new rows are counted.
    m_table->reloadData();
    // The rows were replaced as a whole: show the first one, whatever the old list's offset.
    m_table->setContentOffset(eng::Vec2(0, m_table->minContainerOffset().y));
}

// Touch is switched off before the view leaves its parent. The sound call is static, so nothing
// after the removal uses this object.
void HistoryView::closeOnClick(eng::Ref*) {
    setTouchEnabled(false);
    removeFromParentAndCleanup(true);
    SoundManager::playCloseWindow();
}

eng::Size HistoryView::cellSizeForTable(eng::TableView*) {
    return m_cellSize;
}

eng::TableViewCell* HistoryView::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type; a new row is made in either case.
    auto* item = dynamic_cast<HistoryItem*>(table->dequeueCell());
    if (item == nullptr) item = HistoryItem::create(m_cellSize);
    // An index past the end of the data leaves the cell as it is instead of reading outside the
    // vector.
    if (idx < HistoryVO::data.size()) item->setData(HistoryVO::data[idx]);
    return item;
}

unsigned HistoryView::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(HistoryVO::data.size());
}

#include "services/HistoryView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/PaymentVO.h"
#include "engine/base/NotificationCenter.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "ui/EngineScreenPort.h"
#include "ui/StringUtil.h"

namespace {
constexpr const char* kRowFont = "fonts/UTMNeoSansIntel.ttf";
constexpr float kRowFontSize = 23.0f;
constexpr float kRowHeight = 60.0f;
constexpr float kListHeight = 420.0f;
}  // namespace

HistoryItem* HistoryItem::create(const eng::Size& size) {
    return eng::createRef<HistoryItem>(size);
}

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
    return true;
}

void HistoryItem::setData(const st_History& row) {
    ConfigLoader* config = ConfigLoader::getInstance();
    m_created->setString(row.created_time);
    m_prize->setString(PaymentVO::getVendorRewardName(row.vendor_id) + " " +
                       StringUtil::formatNumber(PaymentVO::getPriceOfItem(row.item_id), 3, false) +
                       config->CFS("c_vnd"));
    m_status->setString(config->CFS("t_m_stt_" + std::to_string(row.status)));
    m_hasDetail = row.status == 1;
}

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
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_cellSize = eng::Size(win.width - 100, kRowHeight);
    m_table = eng::TableView::create(this, eng::Size(win.width, kListHeight));
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setAnchorPoint(eng::Vec2(0, 0));
    m_table->setPosition(eng::Vec2(10, 30));
    m_table->setTouchPriority(-9031);
    addChild(m_table, 9);
    return true;
}

void HistoryView::show() {}

void HistoryView::reloadData() {
    m_table->reloadData();
    // The rows were replaced as a whole: show the first one, whatever the old list's offset.
    m_table->setContentOffset(eng::Vec2(0, m_table->minContainerOffset().y));
}

void HistoryView::closeOnClick(eng::Ref*) {
    removeFromParentAndCleanup(true);
}

eng::Size HistoryView::cellSizeForTable(eng::TableView*) {
    return m_cellSize;
}

eng::TableViewCell* HistoryView::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    auto* item = dynamic_cast<HistoryItem*>(table->dequeueCell());
    if (item == nullptr) item = HistoryItem::create(m_cellSize);
    if (idx < HistoryVO::data.size()) item->setData(HistoryVO::data[idx]);
    return item;
}

unsigned HistoryView::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(HistoryVO::data.size());
}

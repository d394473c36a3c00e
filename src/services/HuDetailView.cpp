/*
 * Loads the jackpot wins over HTTP and shows them page by page, with a second tab for a help
 * picture. init builds both tabs and sends the request; onHistoryResponse merges and sorts the
 * records, builds the page buttons and selects the first page. selectPage cuts the page out with
 * getData and setData puts it in m_page, the list the table callbacks read. Which tab is open is
 * not stored but read from the parents of m_table and m_help, so adding or removing these nodes is
 * what switches the state.
 */
#include "services/HuDetailView.h"

#include <algorithm>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "services/PopupScale.h"
#include "services/PortalSpinner.h"
#include "ui/ButtonUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr float kRowHeight = 40;

void setOpaque(eng::MenuItemSprite* button, bool opaque) {
    // The unselected look: the same picture, faint.
    if (button) button->setOpacity(opaque ? 255 : 90);
}

// A number member as its decimal text ("" when absent).
std::string numberText(const rapidjson::Value& row, const char* key) {
    const rapidjson::Value* v = VOJson::member(row, key);
    if (v == nullptr) return "";
    // A string is passed on unchanged, so the sender may use either a JSON string or a number for
    // the amounts.
    if (v->IsString()) return v->GetString();
    return std::to_string(VOJson::asInt64(*v));
}
}  // namespace

HuDetailView* HuDetailView::create() {
    return eng::createRef<HuDetailView>();
}

std::string HuDetailView::historyUrl() {
    return std::string("http://") + ModuleSettings::kJackpotHistoryHost + "/api/top_hu_bai.php";
}

// Appends to out and does not clear it. On false out is untouched. An answer with code 0 but no
// "history" array counts as a valid, empty history and gives true.
bool HuDetailView::readHistory(const std::string& body, std::vector<st_Hu_ResultDetail>& out) {
    ApiPortalAnswer answer;
    if (!answer.readBody(body, "HuDetailView: history") || answer.ec != 0) return false;
    const rapidjson::Value* history = VOJson::array(answer.da(), "history");
    if (history == nullptr) return true;
    for (const rapidjson::Value& row : history->GetArray()) {
        // One malformed entry is skipped without losing the others.
        if (!row.IsObject()) continue;
        st_Hu_ResultDetail r;
        r.time = VOJson::getString(row, "time");
        r.dname = VOJson::getString(row, "dname");
        r.bet = numberText(row, "bet");
        r.money = numberText(row, "money");
        r.totalMoney = numberText(row, "totalMoney");
        r.game = VOJson::getString(row, "game");
        r.idx = VOJson::getInt(row, "idx");
        out.push_back(r);
    }
    return true;
}

// Pages are cut in ascending order and then turned round inside each page. With 10 records, page 0
// gives indexes 7 down to 0, page 1 gives 9 and 8, and page 2 starts at 16, past the end, so it is
// empty.
std::vector<st_Hu_ResultDetail> HuDetailView::getData(const std::vector<st_Hu_ResultDetail>& all,
                                                      size_t page) {
    std::vector<st_Hu_ResultDetail> rows;
    const size_t first = page * kPageRows;
    if (first >= all.size()) return rows;
    const size_t end = std::min(first + kPageRows, all.size());
    // The test compares before the decrement, so the unsigned counter ends correctly even when
    // first is 0.
    for (size_t i = end; i-- > first;) rows.push_back(all[i]);
    return rows;
}

// Fails if a part that later code uses without a null test cannot be made, such as the panel,
// header, empty label or tabs; the title and the line are optional. The request goes out last,
// when the nodes its answer touches exist.
bool HuDetailView::init() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    setTouchEnabled(true);
    m_panel = eng::Sprite::create("txbg.png");
    if (!m_panel) return false;
    m_panel->setPosition(win.width / 2, win.height / 2 - 15);
    addChild(m_panel);
    PopupScale::fitWide(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("game/hu/text_hugamebai.png")) {
        title->setAnchorPoint(Vec2(0.5f, 1));
        title->setPosition(panel.width / 2, panel.height + 5);
        m_panel->addChild(title, 2);
    }
    m_header = eng::Sprite::create("game/hu/hu_detail_title.png");
    if (!m_header) return false;
    m_header->setAnchorPoint(Vec2(0.5f, 1));
    m_header->setPosition(panel.width / 2, panel.height - 155);
    m_panel->addChild(m_header, 2);
    const float headerMid = m_header->getPositionY() - m_header->getContentSize().height / 2;
    if (eng::Sprite* line = eng::Sprite::create("util/line.png")) {
        line->setPosition(panel.width / 2, headerMid - m_header->getContentSize().height / 2);
        m_panel->addChild(line, 2);
    }
    // The offsets are 80 apart, two rows of kRowHeight, so every second row has a stripe behind
    // it: four stripes for the eight rows of a page. They belong to the panel at order 1, below
    // the table at 3, and do not scroll.
    for (float below : {53.0f, 133.0f, 213.0f, 293.0f}) {
        eng::Scale9Sprite* stripe = eng::Scale9Sprite::create("util/bg_line_hu.png");
        stripe->setContentSize(eng::Size(panel.width - 40, kRowHeight));
        stripe->setPosition(panel.width / 2, headerMid - below);
        m_panel->addChild(stripe, 1);
    }
    m_empty = LabelUtil::createLabelUtil(ConfigLoader::getInstance()->CFS("x_m18").c_str(), 30,
                                         Color3B(255, 255, 255),
                                         eng::Size(panel.width - 10, panel.height - 100), kFont);
    if (!m_empty) return false;
    m_empty->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_empty->setPosition(panel.width / 2, panel.height / 2 - 50);
    // Stays hidden while the request is running; onHistoryResponse or onClickTab shows it when
    // there turn out to be no records.
    m_empty->setVisible(false);
    m_panel->addChild(m_empty, 3);

    m_menu = eng::Menu::create();
    m_menu->setPosition(0, 0);
    m_panel->addChild(m_menu, 4);
    eng::MenuItemSprite* close = ButtonUtil::createButtonWithImage("napthe/bt_close.png", this,
                                                                   menu_selector(HuDetailView::onClickClose));
    m_listTab = ButtonUtil::createButtonWithImage("game/hu/button.png", this,
                                                  menu_selector(HuDetailView::onClickTab));
    m_helpTab = ButtonUtil::createButtonWithImage("game/hu/button.png", this,
                                                  menu_selector(HuDetailView::onClickTab));
    if (!close || !m_listTab || !m_helpTab) return false;
    close->setPosition(panel.width + 10, panel.height + 10);
    // The menu sits at the panel's origin, so one position serves both the button and its caption.
    // shift only moves the caption relative to the button's centre.
    const struct {
        eng::MenuItemSprite* button;
        int tag;
        Vec2 at;
        const char* caption;
        Vec2 shift;
    } tabs[2] = {{m_listTab, kListTab, Vec2(424, panel.height - 120), "x_m1", Vec2(0, 4)},
                 {m_helpTab, kHelpTab, Vec2(610, panel.height - 110), "x_m2", Vec2(-10, -6)}};
    for (const auto& tab : tabs) {
        tab.button->setScaleX(0.85f);
        tab.button->setScaleY(0.75f);
        tab.button->setPosition(tab.at);
        tab.button->setTag(tab.tag);
        m_menu->addChild(tab.button);
        if (LabelUtil* caption = LabelUtil::createLabelUtil(
                ConfigLoader::getInstance()->CFS(tab.caption).c_str(), 23, Color3B(255, 255, 255), kFont)) {
            caption->setPosition(tab.at + tab.shift);
            // The caption is a child of the panel, not of the button, so it is neither squeezed by
            // the button's scale nor faded by setOpaque. Order 5 draws it over the menu at 4.
            m_panel->addChild(caption, 5);
        }
    }
    setOpaque(m_helpTab, false);
    m_menu->addChild(close);

    m_table = eng::TableView::create(this, eng::Size(panel.width - 10, panel.height - 255));
    m_table->setDelegate(this);
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(25, 30);
    m_panel->addChild(m_table, 3);
    // Holds the table while the help tab is open and it has no parent; without this reference the
    // removal in onClickTab could destroy it.
    m_tableKeep.reset(m_table);

    eng::Sprite* helpPicture = eng::Sprite::create("game/taixiu/text_huongdan_tx.png");
    if (!helpPicture) return false;
    helpPicture->setAnchorPoint(Vec2(0, 0));
    m_help = eng::ScrollView::create(eng::Size(panel.width - 80, 410), helpPicture);
    m_help->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_help->setPosition(55, 70);
    // Starts at the top of the picture. A picture 1000 high in the 410 view gets offset -590,
    // which brings its upper edge level with the view's.
    m_help->setContentOffset(Vec2(0, 410 - helpPicture->getContentSize().height));
    // The help view is created but not added to the panel, so the popup opens on the list tab and
    // isHelpShown is false.
    m_helpKeep.reset(m_help);

    m_pageMenu = eng::Menu::create();
    m_pageMenu->setPosition(0, 0);
    // The page bar also starts without a parent; buildPageBar attaches it once there are pages.
    m_pageKeep.reset(m_pageMenu);
    setTouchPriority(-10001);
    requestHistory();
    return true;
}

// Gives the layer the priority itself and the controls one less: -10001 for the layer means -10002
// for table, menus and help view. The base call is qualified because the plain name would call
// this method again.
void HuDetailView::setTouchPriority(int priority) {
    eng::LayerColor::setTouchPriority(priority);
    if (m_table) m_table->setTouchPriority(priority - 1);
    if (m_menu) m_menu->setTouchPriority(priority - 1);
    if (m_pageMenu) m_pageMenu->setTouchPriority(priority - 1);
    if (m_help) m_help->setTouchPriority(priority - 1);
}

// Needs m_panel, so it cannot be called before init has made it.
void HuDetailView::onShowLoad(bool show) {
    const eng::Size panel = m_panel->getContentSize();
    PortalSpinner::toggle(m_panel, show, panel.width / 2, panel.height / 2);
}

void HuDetailView::requestHistory() {
    onShowLoad(true);
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(historyUrl());
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag("news_list");
    request->setResponseCallback(this, httpresponse_selector(HuDetailView::onHistoryResponse));
    eng::HttpClient::getInstance()->send(request);
}

void HuDetailView::onHistoryResponse(eng::HttpClient*, eng::HttpResponse* response) {
    onShowLoad(false);
    // Set for a failed answer too. It means that the wait is over, not that records arrived, and
    // it lets onClickTab show the empty text.
    m_loaded = true;
    std::vector<st_Hu_ResultDetail> rows;
    // A missing or refused answer leaves the list empty, without a message.
    if (response != nullptr && response->isSucceed()) readHistory(response->getResponseDataString(), rows);
    m_records.insert(m_records.end(), rows.begin(), rows.end());
    // getData cuts pages by position, so the records must be in idx order first. The stable sort
    // keeps records with equal idx in the order they came.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const st_Hu_ResultDetail& a, const st_Hu_ResultDetail& b) { return a.idx < b.idx; });
    // Must precede selectPage, which highlights the buttons made here.
    buildPageBar();
    if (m_records.empty()) {
        m_empty->setVisible(isListShown());
    } else {
        // Also runs while the help tab is open: the detached table is kept alive and reloaded, and
        // is up to date when the list tab returns.
        selectPage(0);
        m_empty->setVisible(false);
    }
}

// Rebuilds the bar from nothing. The buttons are removed from the menu and the pointer list is
// cleared together, so that m_pageButtons holds no pointer to a removed button.
void HuDetailView::buildPageBar() {
    m_pageMenu->removeAllChildren();
    m_pageButtons.clear();
    const size_t pages = pageCount(m_records.size());
    float x = 0;
    for (size_t k = 1; k <= pages; ++k) {
        eng::MenuItemSprite* button = ButtonUtil::createButtonWithImage(
            "lobby/pageBtn.png", this, menu_selector(HuDetailView::onTabSelected));
        if (!button) continue;
        // The tag is the page index from 0, the caption counts from 1: the button showing 3 has
        // tag 2, which onTabSelected passes to selectPage.
        button->setTag(static_cast<int>(k - 1));
        const eng::Size size = button->getContentSize();
        if (LabelUtil* number =
                LabelUtil::createLabelUtil(std::to_string(k).c_str(), 20, Color3B(166, 166, 166), kFont)) {
            number->setPosition(size.width / 2, size.height / 2 + 2);
            // The last argument is the tag by which selectPage finds the number again.
            button->addChild(number, 1, 1);
        }
        button->setAnchorPoint(Vec2(0, 0));
        button->setPosition(x, 0);
        // Buttons are anchored at their lower left corner, so adding the widths sets them side by
        // side without gaps.
        x += size.width;
        m_pageMenu->addChild(button);
        m_pageButtons.push_back(button);
    }
    m_pageMenu->setPosition(getPositionTabView(pages, m_panel->getContentSize().width), 30);
    // An answer arriving while help is open leaves the bar detached; onClickTab adds it when the
    // list is shown again.
    if (pages > 0 && m_pageMenu->getParent() == nullptr && isListShown()) m_panel->addChild(m_pageMenu, 4);
}

void HuDetailView::selectPage(size_t page) {
    for (size_t i = 0; i < m_pageButtons.size(); ++i) {
        setOpaque(m_pageButtons[i], i == page);
        if (auto* number = dynamic_cast<LabelUtil*>(m_pageButtons[i]->getChildByTag(1))) {
            number->setColor(i == page ? Color3B(255, 255, 255) : Color3B(166, 166, 166));
            // The number stays fully opaque on a faint button; its colour, white or grey, marks
            // the chosen page.
            number->setOpacity(255);
        }
    }
    setData(getData(m_records, page));
}

// Stores the rows before the reload, because the table's callbacks take both the count and the
// contents from m_page.
void HuDetailView::setData(const std::vector<st_Hu_ResultDetail>& rows) {
    m_page = rows;
    m_table->reloadData();
}

void HuDetailView::onTabSelected(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A negative tag would become a huge page number in the cast to size_t.
    if (node == nullptr || node->getTag() < 0) return;
    selectPage(static_cast<size_t>(node->getTag()));
}

bool HuDetailView::isListShown() const {
    return m_table->getParent() != nullptr;
}

bool HuDetailView::isHelpShown() const {
    return m_help->getParent() != nullptr;
}

eng::Node* HuDetailView::getPageBar() const {
    return m_pageMenu->getParent() ? m_pageMenu : nullptr;
}

// Switches tabs by attaching and detaching nodes. Each step tests the parent first, so clicking
// the tab that is already open adds nothing twice. The tabs are told apart by tag, and other tags
// are ignored.
void HuDetailView::onClickTab(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node == nullptr) return;
    if (node->getTag() == kListTab) {
        setOpaque(m_listTab, true);
        setOpaque(m_helpTab, false);
        if (!isListShown()) m_panel->addChild(m_table, 3);
        if (!m_records.empty() && m_pageMenu->getParent() == nullptr) m_panel->addChild(m_pageMenu, 4);
        m_header->setVisible(true);
        if (isHelpShown()) m_help->removeFromParent();
        // Before the answer is in, an empty list means "not known yet", so the text needs m_loaded
        // as well.
        m_empty->setVisible(m_loaded && m_records.empty());
        onShowLoad(false);
    } else if (node->getTag() == kHelpTab) {
        setOpaque(m_helpTab, true);
        setOpaque(m_listTab, false);
        if (isListShown()) m_table->removeFromParent();
        if (m_pageMenu->getParent()) m_pageMenu->removeFromParent();
        if (!isHelpShown()) m_panel->addChild(m_help, 3);
        // The column header, unlike the table, stays in the panel and is only hidden, since no
        // state is read from its parent.
        m_header->setVisible(false);
        m_empty->setVisible(false);
    }
}

void HuDetailView::onClickClose(eng::Ref*) {
    // The sound comes first, so removal is the last thing done here and nothing uses the view
    // after it may be gone.
    SoundManager::playCloseWindow();
    removeFromParent();
}

// A touch outside the panel closes the popup. The point is converted to the panel's own space, so
// comparing it with the unscaled content size stays right whatever scale the panel has.
bool HuDetailView::onTouchBegan(eng::Touch* touch) {
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) {
        // The parent may hold the last reference; this one keeps the view alive until the block is
        // left.
        eng::RefPtr<HuDetailView> keep(this);
        removeFromParent();
    }
    return true;
}

eng::Size HuDetailView::cellSizeForTable(eng::TableView*) {
    return eng::Size(m_panel->getContentSize().width - 10, kRowHeight);
}

eng::TableViewCell* HuDetailView::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    auto* item = dynamic_cast<Hu_HistoryItem*>(table->dequeueCell());
    if (item == nullptr) item = Hu_HistoryItem::create(cellSizeForTable(table));
    // idx counts within the current page, not within m_records. A cell beyond the page is returned
    // without new data.
    if (item != nullptr && idx < m_page.size()) item->setData(m_page[idx]);
    return item;
}

unsigned HuDetailView::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(m_page.size());
}

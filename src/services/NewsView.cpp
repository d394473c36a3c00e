/*
 * Runs the notice popup from download to display. initWithHeader builds the widgets and calls
 * requestListTitle, which fills the table from the list in NewsVO or fetches it first. Picking a
 * row, or having the list ready, leads to requestDetail, which shows a stored text or downloads
 * it, and onDetailResponse stores the text, marks the notice as read and tells the header to
 * recount. List and details live in NewsVO, so they outlast the popup; the view itself holds just
 * the selected row and the current link.
 */
#include "services/NewsView.h"

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/UserVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/actions/Actions.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "lobby/HeaderLayout.h"
#include "services/NewsItem.h"
#include "services/PopupScale.h"
#include "services/PortalSpinner.h"
#include "ui/ButtonUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LabelUtil.h"

using eng::Color3B;
using eng::Vec2;

namespace {
constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
constexpr const char* kPath = "/kAqVEVyRuf";

// The result points into the vector and may dangle after a push_back, so callers look a notice up
// by id when needed and don't keep the pointer.
st_newsdata* findNotice(std::vector<st_newsdata>* list, int id) {
    if (list == nullptr) return nullptr;
    for (st_newsdata& n : *list)
        if (n.id == id) return &n;
    return nullptr;
}
}  // namespace

NewsView* NewsView::create(HeaderLayout* header) {
    auto* view = new NewsView();
    if (!view->initWithHeader(header)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

std::string NewsView::listUrl() {
    // Without escaping, a character such as & in the token would start a new query parameter.
    return "http://" + ApiPortal::domain + kPath +
           "?method=get_notify&deviceId=custome&os=1&sk=" + eng::HttpClient::escape(UserVO::getToken()) +
           "&v=" + eng::HttpClient::escape(ModelLocator::getVersionCode());
}

std::string NewsView::detailUrl(int id) {
    return "http://" + ApiPortal::domain + kPath +
           "?method=get_notify_detail&deviceId=custome&sk=" + eng::HttpClient::escape(UserVO::getToken()) +
           "&notify_id=" + std::to_string(id) +
           "&os=1&v=" + eng::HttpClient::escape(ModelLocator::getVersionCode());
}

bool NewsView::initWithHeader(HeaderLayout* header) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 125), win.width, win.height)) return false;
    m_header.reset(header);
    // This is the shared list, not a copy: titles and texts loaded here are found again by the
    // next popup.
    m_list = &NewsVO::notifyData;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    m_panel = eng::Sprite::create("news/popup_thongbao_news.png");
    if (!m_panel) return false;
    m_panel->setPosition(win.width / 2 - 40, win.height / 2 - 10);
    addChild(m_panel);
    const eng::Size panel = m_panel->getContentSize();
    ConfigLoader* config = ConfigLoader::getInstance();
    m_empty = LabelUtil::createLabelUtil(config->CFS("t_m41").c_str(), 35, Color3B(255, 255, 255),
                                         eng::Size(614, 0), kFont);
    LabelUtil* title = LabelUtil::createLabelUtil(config->CFS("x_m19").c_str(), 40, Color3B(255, 255, 0),
                                                  eng::Size(614, 0), kFont);
    m_text = LabelUtil::createLabelUtil("", 25, Color3B(255, 255, 255), eng::Size(630, 0), kFont);
    // Each failed return leaves the half-built view for create to delete.
    if (!m_empty || !title || !m_text) return false;
    m_empty->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_empty->setPosition(435, 291);
    m_empty->setVisible(false);
    m_panel->addChild(m_empty, 3);
    title->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    title->setPosition(405, panel.height - 65);
    m_panel->addChild(title, 3);

    m_table = eng::TableView::create(this, eng::Size(500, 490));
    m_table->setDelegate(this);
    m_table->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setAnchorPoint(Vec2(0, 0));
    m_table->setPosition(783, 40);
    m_table->setTouchPriority(kTablePriority);
    m_panel->addChild(m_table, 2);

    m_text->setAnchorPoint(Vec2(0, 0));
    m_text->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    m_text->setPosition(0, 0);
    // The label itself is the scrolled content, so showText places the text by setting the content
    // offset.
    m_textScroll = eng::ScrollView::create(eng::Size(798, 450), m_text);
    m_textScroll->setDirection(eng::ScrollView::Direction::VERTICAL);
    m_textScroll->setAnchorPoint(Vec2(0, 0));
    m_textScroll->setPosition(110, 130);
    m_textScroll->setTouchPriority(kTablePriority);
    m_panel->addChild(m_textScroll, 2);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(-10003);
    m_panel->addChild(menu, 10);
    eng::MenuItemSprite* close =
        ButtonUtil::createButtonWithImage("napthe/bt_close.png", this, menu_selector(NewsView::onClickClose));
    if (!close) return false;
    close->setAnchorPoint(Vec2(0.5f, 0.5f));
    close->setPosition(1270, 630);
    menu->addChild(close, 10);
    // Must come last: if the titles are already stored, it fills the table and text at once and
    // needs the widgets above.
    requestListTitle();
    return true;
}

void NewsView::show(bool animate) {
    SoundManager::playShowWindow();
    m_panel->setVisible(true);
    // Setup doesn't scale the panel, so show is needed even without the animation. The animated
    // form starts at half size and springs to the same target within a second.
    const float target = PopupScale::wideFactor();
    if (!animate) {
        m_panel->setScale(target);
        return;
    }
    m_panel->setScale(0.5f);
    m_panel->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(1.0f, target)));
}

void NewsView::setData(std::vector<st_newsdata>* list) {
    m_list = list;
    // Four rows give 4 * 75 = 300, not above 374, so the list is locked; five give 375 and can be
    // dragged. At 110 a row, four take 440 of the table's 490 and five would need 550.
    m_table->setDragEnabled(!listLocked(list ? list->size() : 0));
    m_table->reloadData();
}

void NewsView::onShowLoad(bool show) {
    const eng::Size panel = m_panel->getContentSize();
    // Placed left of the panel's centre, on the side of the text.
    PortalSpinner::toggle(m_panel, show, panel.width / 3 - 20, panel.height / 2 + 20);
}

void NewsView::sendGet(const std::string& url, const char* tag, eng::SEL_HttpResponse selector) {
    // The URL carries the token in sk, so it goes to the log through maskedUrl.
    ENG_LOGI("NewsView: %s: %s", tag, ApiPortal::maskedUrl(url).c_str());
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag(tag);
    request->setResponseCallback(this, selector);
    eng::HttpClient::getInstance()->send(request);
}

void NewsView::requestListTitle() {
    // Set once an answer has been handled without error, even an empty one; from then on popups
    // use the stored list and send no list request.
    if (NewsVO::isRequestListNotify) {
        if (m_list->empty()) {
            m_empty->setVisible(true);
        } else {
            setData(m_list);
            requestDetail(m_list->front().id);
        }
        onShowLoad(false);
        return;
    }
    onShowLoad(true);
    sendGet(listUrl(), "news_list", httpresponse_selector(NewsView::onListTitleResponse));
}

void NewsView::onListTitleResponse(eng::HttpClient*, eng::HttpResponse* response) {
    onShowLoad(false);
    ConfigLoader* config = ConfigLoader::getInstance();
    ApiPortalAnswer answer;
    // This and the error code below return before the flag is set, so the next popup asks again.
    if (!answer.read(response, "NewsView: get_notify")) {
        DialogUtil::showMessageDialog(config->CFS("c_m12a"));
        return;
    }
    if (answer.ec != 0) {
        // Code -7 has its own configured text; other nonzero codes show the message from the
        // answer.
        DialogUtil::showMessageDialog(answer.ec == -7 ? config->CFS("c_m1012") : answer.msg);
        return;
    }
    size_t count = 0;
    const rapidjson::Value& rows = answer.da();
    if (rows.IsArray()) {
        for (const rapidjson::Value& row : rows.GetArray()) {
            if (!row.IsObject()) continue;
            // Counts rows received, not rows added, so an answer with nothing but known notices
            // still fills the table.
            ++count;
            st_newsdata notice;
            notice.id = VOJson::getInt(row, "id");
            notice.title = VOJson::getString(row, "title");
            // A known id keeps its entry, along with a text already loaded for it. If id 7 comes
            // twice, one entry remains.
            if (findNotice(m_list, notice.id) == nullptr) m_list->push_back(notice);
        }
    }
    if (count == 0) {
        m_empty->setVisible(true);
    } else {
        setData(m_list);
        // Matches the table, which selects row 0 when no row has been chosen yet.
        if (!m_list->empty()) requestDetail(m_list->front().id);
    }
    NewsVO::isRequestListNotify = true;
}

void NewsView::removeLinkBtn() {
    m_text->removeChildByTag(kLinkMenuTag);
}

void NewsView::addLinkBtn(const st_newsdata& notice) {
    // onClickLink works from this copy, so it doesn't depend on the entry staying in place in the
    // list.
    m_linked = notice;
    eng::MenuItemSprite* button = ButtonUtil::createButtonWithText2(
        notice.link, 30, Color3B(255, 255, 0), this, menu_selector(NewsView::onClickLink));
    if (button == nullptr) return;
    // Anchored by its top left corner at height 0 of the text label, so the link hangs just below
    // the text.
    button->setAnchorPoint(Vec2(0, 1));
    button->setPositionX(2);
    const float width = button->getContentSize().width;
    // A link 1000 wide is scaled by 0.748 to fit 748; shorter ones keep their size.
    if (width > 748) button->setScale(748 / width);
    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint(Vec2(0, 0));
    menu->setPosition(0, 0);
    // One step from the scroll view's priority, as the link lies inside that view.
    menu->setTouchPriority(kTablePriority - 1);
    menu->addChild(button);
    m_text->addChild(menu, 1, kLinkMenuTag);
}

void NewsView::showText(const st_newsdata& notice, float extra) {
    m_text->setString(notice.desc);
    // Removed before adding, or the previous notice's link would stay under the new text.
    removeLinkBtn();
    if (!notice.link.empty()) addLinkBtn(notice);
    // The offset puts the text's top at 374 - extra. With a text 500 high and extra 20, h is 520,
    // the offset is -146 and dragging is on; with 300 and 0, the offset is 74 and the text stays
    // fixed.
    const int h = static_cast<int>(m_text->getContentSize().height + extra);
    m_textScroll->setContentOffset(Vec2(0, kTextViewHeight - static_cast<float>(h)));
    m_textScroll->setDragEnabled(static_cast<float>(h) > kTextViewHeight);
}

void NewsView::requestDetail(int id) {
    const st_newsdata* notice = findNotice(m_list, id);
    // A text loaded earlier, even by a previous popup, is shown without a request or a new read
    // mark.
    if (notice != nullptr && notice->isLoadDetail) {
        showText(*notice, 0);
        return;
    }
    onShowLoad(true);
    // Clears the old notice so that its text and link don't stand under the new selection while
    // loading, or after a failure.
    m_text->setString("");
    removeLinkBtn();
    sendGet(detailUrl(id), "news_detail", httpresponse_selector(NewsView::onDetailResponse));
}

void NewsView::onDetailResponse(eng::HttpClient*, eng::HttpResponse* response) {
    onShowLoad(false);
    ConfigLoader* config = ConfigLoader::getInstance();
    ApiPortalAnswer answer;
    if (!answer.read(response, "NewsView: get_notify_detail")) {
        DialogUtil::showMessageDialog(config->CFS("c_m12a"));
        return;
    }
    if (answer.ec != 0) {
        DialogUtil::showMessageDialog(answer.ec == -7 ? config->CFS("c_m1012") : answer.msg);
        return;
    }
    const rapidjson::Value& da = answer.da();
    if (!da.IsObject()) return;
    // Found by the id in the answer, since the list may have grown since the request. An answer
    // for an unknown id is dropped.
    st_newsdata* notice = findNotice(m_list, VOJson::getInt(da, "id"));
    if (notice == nullptr) return;
    notice->desc = VOJson::getString(da, "desc");
    notice->link = VOJson::getString(da, "link");
    // From here on requestDetail serves this notice from the list.
    notice->isLoadDetail = true;
    notice->fid = VOJson::getString(da, "fid");
    showText(*notice, 20);
    // The mark is stored before the header recounts, so the new count can include it. The header
    // is held weakly and skipped once it is gone.
    NewsVO::saveNotifyIdKey(notice->id, true);
    if (HeaderLayout* header = m_header.get()) header->reloadEventNum();
}

void NewsView::onClickLink(eng::Ref*) {
    // An fid other than empty or "-1" opens the info page with the link passed along; otherwise
    // the link is opened directly.
    if (!m_linked.fid.empty() && m_linked.fid != "-1") {
        ModelLocator::getInstance()->callInfoPage(m_linked.fid, m_linked.link);
    } else {
        ModelLocator::getInstance()->callOutUrl(m_linked.link);
    }
}

void NewsView::onClickClose(eng::Ref*) {
    SoundManager::playCloseWindow();
    removeFromParent();
}

bool NewsView::onTouchBegan(eng::Touch* touch) {
    const Vec2 local = m_panel->convertToNodeSpace(touch->getLocation());
    const eng::Size size = m_panel->getContentSize();
    // Closes on the press itself, without waiting for the release. The extra reference keeps the
    // view alive until the method returns.
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) {
        eng::RefPtr<NewsView> keep(this);
        removeFromParent();
    }
    return true;
}

eng::Size NewsView::cellSizeForTable(eng::TableView*) {
    return eng::Size(NewsItem::kWidth, NewsItem::kHeight);
}

eng::TableViewCell* NewsView::tableCellAtIndex(eng::TableView* table, unsigned idx) {
    // The cell may come from another row, so its text, colour and selection picture are all set
    // anew below.
    auto* item = dynamic_cast<NewsItem*>(table->dequeueCell());
    if (item == nullptr) item = NewsItem::create();
    if (item == nullptr) return nullptr;
    if (m_list != nullptr && idx < m_list->size()) item->setData((*m_list)[idx]);
    // The first row counts as selected until the user picks one, in line with the detail requested
    // after loading.
    if (idx == 0 && m_selected < 0) m_selected = 0;
    const bool selected = static_cast<int>(idx) == m_selected;
    // Hidden directly for unselected rows, because showSelect(false) would also turn an unread
    // title green.
    item->getSelection()->setVisible(selected);
    if (selected) item->showSelect(true);
    return item;
}

unsigned NewsView::numberOfCellsInTableView(eng::TableView*) {
    return m_list ? static_cast<unsigned>(m_list->size()) : 0;
}

void NewsView::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    SoundManager::playButtonClick();
    if (cell == nullptr || m_list == nullptr || cell->getIdx() >= m_list->size()) return;
    const int row = static_cast<int>(cell->getIdx());
    // Tapping the selected row again neither reloads nor redraws it.
    if (row == m_selected) return;
    if (m_selected >= 0)
        if (auto* previous = dynamic_cast<NewsItem*>(table->cellAtIndex(static_cast<unsigned>(m_selected))))
            previous->showSelect(false);
    m_selected = row;
    if (auto* item = dynamic_cast<NewsItem*>(cell)) item->showSelect(true);
    requestDetail((*m_list)[cell->getIdx()].id);
}

void NewsView::tableCellHighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* item = dynamic_cast<NewsItem*>(cell)) item->setHighlight(true);
}

void NewsView::tableCellUnhighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* item = dynamic_cast<NewsItem*>(cell)) item->setHighlight(false);
}

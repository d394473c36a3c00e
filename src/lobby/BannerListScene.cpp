/*
 * Runs a banner slider whose pages and dots are both built from m_banners. Setup shows one
 * built-in picture and asks the web host for the real list. The answer fills m_downloads, whose
 * pictures arrive one by one through ImageSync; when the last is in, the whole list replaces
 * m_banners and the pages reload. Keeping the two lists apart leaves the old pages usable during
 * the download. A repeating timer moves page and dot together while the layer is on stage, and
 * touching a banner pauses it.
 */
#include "lobby/BannerListScene.h"

#include <rapidjson/document.h>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/VOJson.h"
#include "engine/base/HttpClient.h"
#include "engine/base/HttpRequest.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItemSprite.h"
#include "ui/AsyncData.h"
#include "ui/ImageSync.h"
#include "ui/PageView.h"
#include "ui/RadioMenu.h"

using eng::Vec2;

namespace {
// Used both to create the page view and to answer cellSizeForTable, so the page and its cell keep
// the same size.
const eng::Size kCellSize(249, 462);
}  // namespace

bool BannerListScene::init() {
    if (!Layer::init()) return false;
    ImageSync::getIns()->registerDelegate(this);

    m_holder.reset(eng::Layer::create());
    addChild(m_holder.get());
    m_frame = eng::Sprite::create("game_list/frameBanner.png");
    if (!m_frame) return false;
    m_frame->setPosition(0, 0);
    m_holder->addChild(m_frame);
    const eng::Size frame = m_frame->getContentSize();

    m_pageView = PageView::create(this, kCellSize);
    if (!m_pageView) return false;
    m_pageView->delegate = this;
    m_pageView->setEventPageListenner(this, callfuncND_selector(BannerListScene::eventChangePageCallback));
    m_pageView->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    // The layer's origin is treated as the middle of the frame, so the pages start half a frame to
    // the left and below, then 10 right and 12 up to sit inside the border.
    m_pageView->setPosition(-frame.width / 2 + 10, -frame.height / 2 + 12);
    m_pageView->setTouchEnabled(true);
    m_pageView->setTouchPriority(-2);
    m_holder->addChild(m_pageView);

    setContentSize(frame);
    setTouchEnabled(true);
    setTouchPriority(-1);

    // The dots must exist before setData, which empties and refills them.
    m_dots = RadioMenu::create();
    m_dots->setPosition(0, 0);
    m_dots->alignItemsVertically();
    addChild(m_dots, 10);

    // Stays on show until a full set of downloaded banners replaces it. The index given here does
    // not last, since setData renumbers the entries from 0.
    bannerdata placeholder;
    placeholder.index = 1;
    placeholder.kind = bannerdata::kBuiltIn;
    placeholder.path = "game_list/banner1.png";
    setData({placeholder});
    m_pageView->reloadData();
    requestBanner();
    return true;
}

// Undoes the registration made in init and takes this object out of the page view, so neither
// keeps a pointer to a destroyed layer. The page view is null if init failed before creating it.
BannerListScene::~BannerListScene() {
    ImageSync::getIns()->unregisterDelegate(this);
    if (m_pageView) m_pageView->delegate = nullptr;
}

void BannerListScene::onEnter() {
    Layer::onEnter();
    startAdvance();
}

// Stops the advance timer while the layer is off stage; onEnter starts it again.
void BannerListScene::onExit() {
    Layer::onExit();
    unscheduleAllSelectors();
}

void BannerListScene::startAdvance() {
    // One advance at a time: entering the stage and the downloads completing both start it.
    unschedule(schedule_selector(BannerListScene::calculationNextBanner));
    schedule(schedule_selector(BannerListScene::calculationNextBanner), kAdvanceSeconds);
}

// Claims a touch only inside the frame, edges included. The bounds run from minus half to plus
// half because the origin is the frame's centre.
bool BannerListScene::onTouchBegan(eng::Touch* touch) {
    const eng::Size size = m_frame->getContentSize();
    const Vec2 p = convertTouchToNodeSpace(touch);
    return p.x >= -size.width / 2 && p.x <= size.width / 2 && p.y >= -size.height / 2 &&
           p.y <= size.height / 2;
}

void BannerListScene::requestBanner() {
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl("http://" + ConfigLoader::getInstance()->getPortalWebHost() + kPath);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setTag(kTag);
    request->setResponseCallback(this, httpresponse_selector(BannerListScene::onResponse));
    eng::HttpClient::getInstance()->send(request);
}

// Turns the JSON array into m_downloads and requests a picture for each entry. A failed request,
// unreadable text or a value that is not an array returns before anything is changed. An empty
// array requests nothing, so the banners on show stay.
void BannerListScene::onResponse(eng::HttpClient* /*client*/, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        ENG_LOGI("BannerListScene: banner list not available");
        return;
    }
    rapidjson::Document doc;
    if (!VOJson::parse(response->getResponseDataString(), doc, "BannerListScene") || !doc.IsArray()) return;
    m_downloads.clear();
    m_completed = 0;
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        bannerdata banner;
        banner.index = static_cast<int>(i);
        // Any kind other than kBuiltIn makes the cell draw the downloaded texture instead of
        // opening path as a local file.
        banner.kind = 0;
        banner.path = VOJson::getString(doc[i], "path");
        banner.url = VOJson::getString(doc[i], "url");
        m_downloads.push_back(banner);
    }
    // Requests start only after the list is complete: a picture delivered during the call would
    // otherwise be counted against a list that is still growing. The tag carries the entry's
    // position as text, so "2" leads back to m_downloads[2] in whatever order the pictures arrive.
    for (size_t i = 0; i < m_downloads.size(); ++i)
        ImageSync::getIns()->createAsyncWithUrl(m_downloads[i].path, 1, this,
                                                imageloaded_selector(BannerListScene::onLoadBannerCompleted),
                                                std::to_string(i));
}

void BannerListScene::onLoadBannerCompleted(AsyncData* image) {
    if (m_downloads.empty() || !image) return;
    char* end = nullptr;
    const long position = std::strtol(image->tag.c_str(), &end, 10);
    // When strtol reads no digits it leaves end at the start of the text. Such a tag, or a
    // position outside the list, is dropped before it can be used as an index.
    if (end == image->tag.c_str() || position < 0 || position >= static_cast<long>(m_downloads.size()))
        return;
    bannerdata& entry = m_downloads[static_cast<size_t>(position)];
    // A picture counts once, even when its URL is asked for again.
    if (entry.image) return;
    entry.image = image->texture;
    ++m_completed;
    // With three banners the first two pictures stop here and the third lets the swap go ahead.
    if (m_completed != static_cast<int16_t>(m_downloads.size())) return;
    // The list has to change before the reload, because the page view asks this object for the
    // cell count and contents, both taken from m_banners.
    setData(m_downloads);
    m_pageView->reloadData();
    startAdvance();
}

// Copies the list, renumbers it and builds one dot per banner with the first selected. It does not
// redraw the pages, so callers follow it with reloadData.
void BannerListScene::setData(const std::vector<bannerdata>& list) {
    m_banners = list;
    m_dots->removeAllChildren();
    // Centres a row of dots 20 apart: three banners give x0 = -20 and dots at -20, 0 and 20; a
    // single one sits at 0. The size becomes a float before the subtraction, so an empty list
    // cannot wrap around.
    const float x0 = -(static_cast<float>(m_banners.size()) - 1) * 10;
    for (size_t i = 0; i < m_banners.size(); ++i) {
        m_banners[i].index = static_cast<int>(i);
        eng::MenuItemSprite* dot =
            eng::MenuItemSprite::create(eng::Sprite::create("game_list/banner_unselect.png"),
                                        eng::Sprite::create("game_list/banner_select.png"), this,
                                        menu_selector(BannerListScene::selectAction));
        dot->setTag(static_cast<int>(i));
        // The dots only show the position; disabled, they take no taps.
        dot->setEnabled(false);
        dot->setPosition(x0 + 20 * static_cast<float>(i), -211);
        if (i == 0) dot->selected();
        m_dots->addChild(dot);
    }
}

// A dot's tag is its banner's position, so the result can index m_banners.
int BannerListScene::getSelectedDot() const {
    for (eng::Node* child : m_dots->getChildren())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child); item && item->isSelected())
            return item->getTag();
    return -1;
}

// Timer step: goes to the following page and wraps after the last, so three banners run 0, 1, 2,
// 0.
void BannerListScene::calculationNextBanner(float /*dt*/) {
    const int p = m_pageView->getCurrentPage();
    const int n = static_cast<int>(m_banners.size());
    auto dot = [this](int i) { return dynamic_cast<eng::MenuItem*>(m_dots->getChildByTag(i)); };
    // The current page can lie beyond the list, for instance when the list is empty; then the
    // slider just returns to page 0.
    if (p >= n) {
        m_pageView->floatToPage(0);
        return;
    }
    const int next = p < n - 1 ? p + 1 : 0;
    m_pageView->floatToPage(next);
    // Deselecting comes before selecting: with one banner both are the same dot, which must end up
    // selected.
    if (eng::MenuItem* from = dot(p)) from->unselected();
    if (eng::MenuItem* to = dot(next)) to->selected();
}

void BannerListScene::eventChangePageCallback(eng::Node* /*sender*/, void* data) {
    // The page number travels in the pointer value itself; the pointer must not be dereferenced.
    const int page = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (page < 0 || page >= static_cast<int>(m_banners.size())) return;
    // Every dot is cleared, not just a neighbour, because a page change does not say which page
    // was left.
    for (eng::Node* child : m_dots->getChildren())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) item->unselected();
    if (auto* item = dynamic_cast<eng::MenuItem*>(m_dots->getChildByTag(page))) item->selected();
}

void BannerListScene::onNextPage(eng::Ref* /*sender*/) {
    m_pageView->nextPage();
}

void BannerListScene::onPrevPage(eng::Ref* /*sender*/) {
    m_pageView->prevPage();
}

eng::Size BannerListScene::cellSizeForTable(MultiRowTableViewUtil* /*table*/) {
    return kCellSize;
}

unsigned BannerListScene::numberOfCellsInTableView(MultiRowTableViewUtil* /*table*/) {
    return static_cast<unsigned>(m_banners.size());
}

eng::TableViewCell* BannerListScene::tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) {
    // Reuses a cell the table no longer needs; a new one is made when there is none, or when it is
    // of another type.
    auto* cell = dynamic_cast<Banners*>(table->dequeueCell());
    if (!cell) cell = Banners::create();
    if (idx < m_banners.size()) cell->setBanner(m_banners[idx]);
    return cell;
}

void BannerListScene::tableCellTouched(MultiRowTableViewUtil* /*table*/, eng::TableViewCell* cell) {
    auto* banner = dynamic_cast<Banners*>(cell);
    if (!banner) return;
    const std::string url = banner->getBannerId().url;
    if (!url.empty()) ModelLocator::getInstance()->callOutUrl(url);
}

void BannerListScene::tableCellHighlight(MultiRowTableViewUtil* /*table*/, eng::TableViewCell* cell) {
    // Pausing holds the advance timer so the page does not slide away under the finger;
    // tableCellUnhighlight must follow to set it going again.
    pauseSchedulerAndActions();
    if (auto* banner = dynamic_cast<Banners*>(cell)) banner->highLight();
}

void BannerListScene::tableCellUnhighlight(MultiRowTableViewUtil* /*table*/, eng::TableViewCell* cell) {
    resumeSchedulerAndActions();
    if (auto* banner = dynamic_cast<Banners*>(cell)) banner->unhightLight();
}

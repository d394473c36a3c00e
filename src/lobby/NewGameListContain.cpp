/*
 * Hosts a page view that asks it for its size, page count and pages, and passes the lobby on to
 * each page it creates. A page change arrives through eventChangePageCallback, which swaps the
 * images of two dots found by tag. Taps on icons do not pass through the table callbacks, as the
 * page's own menu handles them.
 */
#include "lobby/NewGameListContain.h"

#include <cstdint>

#include "engine/sprites/Sprite.h"
#include "lobby/GameListLayer.h"
#include "lobby/NewGameItem.h"
#include "lobby/NewPageGame.h"
#include "ui/PageView.h"

using namespace eng;

namespace {
constexpr const char* kDotOn = "game_list/banner_select.png";
constexpr const char* kDotOff = "game_list/banner_unselect.png";
}  // namespace

NewGameListContain* NewGameListContain::create(GameListLayer* lobby) {
    return createRef<NewGameListContain>(lobby);
}

bool NewGameListContain::init(GameListLayer* lobby) {
    if (!Layer::init()) return false;
    // Set before reloadData, because building a page reads it.
    m_lobby = lobby;
    setContentSize(Size(kWidth, kHeight));
    m_pageView = PageView::create(this, Size(kWidth, kHeight));
    if (!m_pageView) return false;
    m_pageView->delegate = this;
    m_pageView->setEventPageListenner(this, callfuncND_selector(NewGameListContain::eventChangePageCallback));
    m_pageView->setDirection(ScrollView::Direction::HORIZONTAL);
    m_pageView->setPosition(0, 0);
    m_pageView->setTouchEnabled(true);
    m_pageView->setTouchPriority(kPagePriority);
    m_pageView->reloadData();
    addChild(m_pageView);

    Sprite* on = Sprite::create(kDotOn);
    // The tag is the page number the dot stands for; eventChangePageCallback looks dots up by it.
    // The anchors leave a gap of 10 between the dots, from x 555 to 565.
    on->setTag(0);
    on->setAnchorPoint(Vec2(1, 0));
    on->setPosition(555, 50);
    on->setOpacity(0);
    addChild(on);
    Sprite* off = Sprite::create(kDotOff);
    off->setTag(1);
    off->setAnchorPoint(Vec2(0, 0));
    off->setPosition(565, 50);
    off->setOpacity(0);
    addChild(off);
    return true;
}

Size NewGameListContain::cellSizeForTable(MultiRowTableViewUtil*) {
    return Size(kWidth, kHeight);
}

TableViewCell* NewGameListContain::tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) {
    auto* page = dynamic_cast<NewPageGame*>(table->dequeueCell());
    if (!page) page = NewPageGame::create(m_lobby);
    // Rebuilds the icons for a reused page as well as a new one.
    page->setNewPageGame(static_cast<int>(idx));
    // Not an owning pointer: it remembers the page handed out last.
    m_page = page;
    return page;
}

unsigned NewGameListContain::numberOfCellsInTableView(MultiRowTableViewUtil*) {
    return 1;
}

void NewGameListContain::tableCellTouched(MultiRowTableViewUtil*, TableViewCell*) {}
void NewGameListContain::scrollViewDidScroll(ScrollView*) {}
void NewGameListContain::scrollViewDidZoom(ScrollView*) {}

void NewGameListContain::eventChangePageCallback(Node*, void* data) {
    // The pointer carries the page number itself and is never dereferenced; intptr_t has the width
    // for the first cast. Page 1 gives dot 0 the unselected image and dot 1 the selected one.
    const auto page = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (page != 0 && page != 1) return;
    for (int i = 0; i < 2; ++i)
        if (auto* dot = dynamic_cast<Sprite*>(getChildByTag(i)))
            dot->setDisplayFrame(i == page ? kDotOn : kDotOff);
}

void NewGameListContain::selectGame(Ref* item) {
    auto* icon = dynamic_cast<NewGameItem*>(item);
    // Ignores senders that are not game icons, and does nothing without a lobby.
    if (icon && m_lobby) m_lobby->connectToGame(icon->getGameId());
}

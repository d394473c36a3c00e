/*
 * Turns the scrolling table into pages by converting between cell indices and content offsets.
 * When a touch ends, the base class finishes its work first, then its movement is cancelled and a
 * long enough swipe is sent through floatToPage and reported to the listener. Page numbers start
 * at 0 and rest on getCellNumPerPage, which is computed afresh at each use from the view and cell
 * sizes.
 */
#include "ui/PageView.h"

#include <algorithm>
#include <cstdint>

#include "engine/input/Touch.h"

using namespace eng;

PageView* PageView::create(TableViewDataSourceUtil* dataSource, const Size& viewSize, Node* container) {
    auto* view = new PageView();
    if (!view->initWithDataSource(dataSource, viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

PageView* PageView::create(TableViewDataSourceUtil* dataSource, const Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

int PageView::getCellNumPerPage() {
    const Size cell = cellSize();
    // The result is at least 1 on every path, because callers divide by it.
    if (cell.width <= 0 || cell.height <= 0) return 1;
    const float perPage = (m_viewSize.width / cell.width) * (m_viewSize.height / cell.height);
    // The cap keeps the conversion to int in range when cells are tiny.
    return perPage < 1 ? 1 : static_cast<int>(std::min(perPage, 1e9f));
}

int PageView::getLastPage() {
    const unsigned n = cellCount();
    // An empty table has page 0; without this test the unsigned n - 1 would wrap round.
    if (n == 0) return 0;
    // With 13 cells and 6 to a page, 12 / 6 makes page 2 the last.
    return static_cast<int>((n - 1) / unsigned(getCellNumPerPage()));
}

int PageView::pageFromIndex(int idx) {
    return idx / getCellNumPerPage();
}

int PageView::getCurrentPage() {
    return pageFromIndex(indexFromOffset(Vec2() - getContentOffset()));
}

void PageView::floatToPage(int page) {
    const int last = getLastPage();
    if (page >= last) page = last;
    // Widened before multiplying so that a large page number cannot overflow int.
    int64_t idx = page < 0 ? 0 : int64_t(page) * getCellNumPerPage();
    // With 3 lines and 6 cells to a page, page 2 aims at cell 14 instead of 12 in this order.
    if (getVerticalFillOrder() == TOP_DOWN) idx += getLineCount() - 1;
    setContentOffset(Vec2() - offsetFromIndex(unsigned(idx)), true);
    reloadData();
}

void PageView::prevPage() {
    floatToPage(getCurrentPage() - 1);
}

void PageView::nextPage() {
    floatToPage(getCurrentPage() + 1);
}

void PageView::setEventPageListenner(Ref* target, SEL_CallFuncND selector) {
    m_listener.reset(target);
    m_listenerSelector = selector;
}

void PageView::onTouchEnded(Touch* touch) {
    endTouchedCell(isVisible());
    ScrollView::onTouchEnded(touch);
    // The page snaps instead of sliding or bouncing.
    unscheduleAllSelectors();
    stopAllActions();
    int page = pageFromIndex(-indexFromOffset(getContentOffset()));
    const Vec2 end = convertTouchToNodeSpace(touch);
    const Vec2 start = touchStart();
    // Length counts in both directions, but the sign of x alone decides the page below.
    if ((end - start).length() <= kSwipeDistance) return;
    if (end.x - start.x <= 0) page += 1;
    floatToPage(page);
    // The listener hears the page shown, not one past either end.
    page = std::max(0, std::min(page, getLastPage()));
    // The listener is held weakly, so one that has been destroyed is skipped.
    if (Ref* target = m_listener.get())
        if (m_listenerSelector) (target->*m_listenerSelector)(this, reinterpret_cast<void*>(intptr_t(page)));
}

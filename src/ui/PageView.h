#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "ui/MultiRowTableViewUtil.h"

// A multi-row table that snaps to whole pages: a swipe of more than 120 points moves one page
// (towards the finger's direction) and tells the page listener; a shorter drag stays where it
// was released.
class PageView : public MultiRowTableViewUtil {
public:
    static constexpr float kSwipeDistance = 120.0f;

    static PageView* create(TableViewDataSourceUtil* dataSource, const eng::Size& viewSize,
                            eng::Node* container);
    static PageView* create(TableViewDataSourceUtil* dataSource, const eng::Size& viewSize);

    const char* typeName() const override { return "PageView"; }

    // Whole cells that fit in the view (at least one).
    int getCellNumPerPage();
    int getLastPage();
    int pageFromIndex(int idx);
    int getCurrentPage();
    // Scrolls (animated) so the page's first cell sits at the view's origin; past the last page
    // goes to the last, a negative page to the first.
    void floatToPage(int page);
    void prevPage();
    void nextPage();
    // Called with (this view, the page as the data value) after a swipe. The target is not retained.
    void setEventPageListenner(eng::Ref* target, eng::SEL_CallFuncND selector);

    void onTouchEnded(eng::Touch* touch) override;

protected:
    PageView() = default;
    ~PageView() override = default;

private:
    eng::WeakRef<eng::Ref> m_listener;
    eng::SEL_CallFuncND m_listenerSelector = nullptr;
};

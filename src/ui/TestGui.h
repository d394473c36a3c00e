/*
 * Declares a node that feeds a PageView fixed-size cells and ignores its scrolls and taps.
 */
#pragma once

#include "engine/scene/Node.h"
#include "ui/PageView.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

// A test screen of the page view: 99 numbered boards, two rows of two a page.
class TestGui : public eng::Node, public TableViewDataSourceUtil, public TableViewDelegateUtil {
public:
    // At four boards a page this makes 25 pages, the last one holding only three.
    static constexpr unsigned kCells = 99;

    static TestGui* create();
    bool init() override;
    const char* typeName() const override { return "TestGui"; }
    PageView* getPageView() const { return m_pages; }

    // Two cells across and two down fill the 900 by 320 page made in init; tableCellAtIndex
    // repeats this size, so the three must change together.
    eng::Size cellSizeForTable(MultiRowTableViewUtil*) override { return eng::Size(450, 160); }
    eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(MultiRowTableViewUtil*) override { return kCells; }
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void tableCellTouched(MultiRowTableViewUtil*, eng::TableViewCell*) override {}

private:
    PageView* m_pages = nullptr;  // child
};

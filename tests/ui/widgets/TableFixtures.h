#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/views/TableViewCell.h"
#include "ui/MultiRowTableViewUtil.h"
#include "ui/TableViewDataSourceUtil.h"
#include "ui/TableViewDelegateUtil.h"

namespace widgets_test {

// A data source of `count` cells of one size that records what the table asks and tells.
class GridSource : public TableViewDataSourceUtil, public TableViewDelegateUtil {
public:
    GridSource(eng::Size cell, unsigned count) : cell(cell), count(count) {}

    eng::Size cellSizeForTable(MultiRowTableViewUtil*) override { return cell; }
    unsigned numberOfCellsInTableView(MultiRowTableViewUtil*) override { return count; }
    eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) override {
        asked.push_back(idx);
        // Exactly one counter goes up per call, so made + reused equals asked.size() unless a test
        // resets them.
        eng::TableViewCell* c = table->dequeueCell();
        if (c) {
            ++reused;
        } else {
            c = eng::TableViewCell::create();
            ++made;
        }
        // Reused cells are sized again too, since `cell` is public and may have changed since they
        // were made.
        c->setContentSize(cell);
        return c;
    }

    void scrollViewDidScroll(eng::ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void tableCellTouched(MultiRowTableViewUtil*, eng::TableViewCell* c) override {
        touched.push_back(c->getIdx());
    }
    void tableCellHighlight(MultiRowTableViewUtil*, eng::TableViewCell* c) override {
        // Both kinds of event share one list, so their relative order can be checked: "hi3" then
        // "un3".
        events.push_back("hi" + std::to_string(c->getIdx()));
    }
    void tableCellUnhighlight(MultiRowTableViewUtil*, eng::TableViewCell* c) override {
        events.push_back("un" + std::to_string(c->getIdx()));
    }
    void tableCellWillRecycle(MultiRowTableViewUtil*, eng::TableViewCell*) override { ++recycled; }

    eng::Size cell;
    unsigned count;
    std::vector<unsigned> asked;
    std::vector<unsigned> touched;
    std::vector<std::string> events;
    int made = 0;
    int reused = 0;
    int recycled = 0;
    int scrolls = 0;
};

inline std::vector<unsigned> shownIndices(const MultiRowTableViewUtil* table) {
    std::vector<unsigned> out;
    for (eng::TableViewCell* c : table->getDisplayedCell()) out.push_back(c->getIdx());
    return out;
}

}  // namespace widgets_test

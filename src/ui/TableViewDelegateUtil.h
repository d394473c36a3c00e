#pragma once

#include "engine/views/ScrollView.h"
#include "engine/views/TableViewCell.h"

class MultiRowTableViewUtil;

// Taps and scrolls of a multi-row table.
class TableViewDelegateUtil : public eng::ScrollViewDelegate {
public:
    ~TableViewDelegateUtil() override = default;
    void scrollViewDidScroll(eng::ScrollView* view) override = 0;
    void scrollViewDidZoom(eng::ScrollView* view) override = 0;
    // The finger went down on the cell and came up without dragging it away.
    virtual void tableCellTouched(MultiRowTableViewUtil* table, eng::TableViewCell* cell) = 0;
    virtual void tableCellHighlight(MultiRowTableViewUtil* /*table*/, eng::TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(MultiRowTableViewUtil* /*table*/, eng::TableViewCell* /*cell*/) {}
    // The cell is about to leave the table (still placed, with its index).
    virtual void tableCellWillRecycle(MultiRowTableViewUtil* /*table*/, eng::TableViewCell* /*cell*/) {}
};

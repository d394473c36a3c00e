#pragma once

#include "engine/base/Types.h"
#include "engine/views/TableViewCell.h"

class MultiRowTableViewUtil;

// Cells of a multi-row table: one size for all, made on demand.
class TableViewDataSourceUtil {
public:
    virtual ~TableViewDataSourceUtil() = default;
    virtual eng::Size cellSizeForTable(MultiRowTableViewUtil* table) = 0;
    // A new cell, or one from table->dequeueCell().
    virtual eng::TableViewCell* tableCellAtIndex(MultiRowTableViewUtil* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(MultiRowTableViewUtil* table) = 0;
};

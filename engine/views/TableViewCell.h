#pragma once

#include <climits>
#include <deque>

#include "engine/scene/Node.h"

namespace eng {

// One row of a table view: a node that knows its index.
class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = UINT_MAX;

    static TableViewCell* create() { return createRef<TableViewCell>(); }
    const char* typeName() const override { return "TableViewCell"; }
    void describe(std::string& out) const override;

    unsigned getIdx() const { return m_idx; }
    void setIdx(unsigned idx) { m_idx = idx; }
    // Called when the cell is recycled: forgets its index.
    virtual void reset() { m_idx = kInvalidIndex; }

private:
    unsigned m_idx = kInvalidIndex;
};

// The cells a table has recycled, oldest first.
using TableViewCellQueue = std::deque<RefPtr<TableViewCell>>;

// Takes the oldest cell out of `freed`, kept alive until the autorelease pool drains so the
// data source can fill and return it; null when none is free.
TableViewCell* dequeueFreeCell(TableViewCellQueue& freed);

}  // namespace eng

/*
 * Prints a cell's row index when it has one, and hands out recycled cells oldest first.
 */
#include "engine/views/TableViewCell.h"

#include <cstdio>

namespace eng {

void TableViewCell::describe(std::string& out) const {
    if (m_idx == kInvalidIndex) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, " idx=%u", m_idx);
    out += buf;
}

TableViewCell* dequeueFreeCell(TableViewCellQueue& freed) {
    if (freed.empty()) return nullptr;
    TableViewCell* cell = freed.front().get();
    // Retained before the pop, which drops the queue's reference and could otherwise destroy the
    // cell.
    cell->retain();
    cell->autorelease();
    freed.pop_front();
    return cell;
}

}  // namespace eng

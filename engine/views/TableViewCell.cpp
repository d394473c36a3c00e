#include "engine/views/TableViewCell.h"

#include <cstdio>

namespace eng {

void TableViewCell::describe(std::string& out) const {
    if (m_idx == kInvalidIndex) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, " idx=%u", m_idx);
    out += buf;
}

}  // namespace eng

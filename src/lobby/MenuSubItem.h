/*
 * Declares a reusable table cell that is created at a fixed size and then given its content
 * through setData, which must run before getData returns a meaningful row.
 */
#pragma once

#include "engine/views/TableViewCell.h"
#include "lobby/st_MenuSubData.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// One row of the settings drop-down: icon, text, separator and the unread-notice badge.
class MenuSubItem : public eng::TableViewCell {
public:
    static MenuSubItem* create(const eng::Size& size);
    using eng::TableViewCell::init;
    bool init(const eng::Size& size);
    const char* typeName() const override { return "MenuSubItem"; }

    // `last` hides the separator.
    void setData(const st_MenuSubData& row, bool last);
    // Press feedback, called by the list when the table reports a highlight; dimmed rows ignore
    // both calls.
    void onHiglight();
    void onUnHiglight();

    const st_MenuSubData& getData() const { return m_data; }
    eng::Label* getLabel() const { return m_label; }
    eng::Sprite* getIcon() const { return m_icon; }
    eng::Sprite* getSeparator() const { return m_separator; }
    eng::Sprite* getBadge() const { return m_badge; }
    eng::Label* getBadgeLabel() const { return m_badgeLabel; }

private:
    // A copy of the row, so a tap handler can read it from the cell.
    st_MenuSubData m_data;
    // The nodes are null until init has run; the badge hangs on the icon and the badge label on
    // the badge.
    eng::Label* m_label = nullptr;
    eng::Sprite* m_icon = nullptr;
    eng::Sprite* m_separator = nullptr;
    eng::Sprite* m_badge = nullptr;
    eng::Label* m_badgeLabel = nullptr;
};

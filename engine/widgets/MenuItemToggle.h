#pragma once

#include <initializer_list>
#include <vector>

#include "engine/widgets/MenuItem.h"

namespace eng {

// A menu item cycling through sub-items: each activation shows the next one, then calls the
// handler (which reads getSelectedIndex()). Only the current sub-item is a child; the item
// takes its size and centres it.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create();
    static MenuItemToggle* create(Ref* target, SEL_MenuHandler selector,
                                  std::initializer_list<MenuItem*> items);
    static MenuItemToggle* create(Ref* target, SEL_MenuHandler selector, const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(Ref* target, SEL_MenuHandler selector, const std::vector<MenuItem*>& items);

    const char* typeName() const override { return "MenuItemToggle"; }
    void describe(std::string& out) const override;

    // Null is ignored. The first sub-item added becomes the shown one.
    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return m_subItems; }
    // An index past the end is ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return m_selectedIndex; }
    // The shown sub-item, null when there is none.
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    // Sub-items follow.
    void setEnabled(bool enabled) override;

private:
    void showCurrent();

    std::vector<RefPtr<MenuItem>> m_subItems;
    unsigned m_selectedIndex = 0;
    MenuItem* m_shown = nullptr;  // the child among the sub-items
};

}  // namespace eng

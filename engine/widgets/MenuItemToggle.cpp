/*
 * Keeps a list of sub-items and shows the one at m_selectedIndex as its child. The list holds a
 * reference to each, so a sub-item survives while detached. Index changes go through showCurrent,
 * which swaps the child and fits the item to it; presses are forwarded to the shown sub-item.
 */
#include "engine/widgets/MenuItemToggle.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace eng {

MenuItemToggle* MenuItemToggle::create() {
    return createRef<MenuItemToggle>();
}

MenuItemToggle* MenuItemToggle::create(Ref* target, SEL_MenuHandler selector,
                                       std::initializer_list<MenuItem*> items) {
    return create(target, selector, std::vector<MenuItem*>(items));
}

MenuItemToggle* MenuItemToggle::create(Ref* target, SEL_MenuHandler selector,
                                       const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (!toggle->initWithItems(target, selector, items)) {
        delete toggle;
        return nullptr;
    }
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::init() {
    return initWithItems(nullptr, nullptr, {});
}

bool MenuItemToggle::initWithItems(Ref* target, SEL_MenuHandler selector,
                                   const std::vector<MenuItem*>& items) {
    // Sets m_enabled before sub-items are added, as showing the first one copies that flag to it.
    if (!MenuItem::initWithTarget(target, selector)) return false;
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::describe(std::string& out) const {
    MenuItem::describe(out);
    char buf[48];
    std::snprintf(buf, sizeof buf, " index=%u/%zu", m_selectedIndex, m_subItems.size());
    out += buf;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    if (item->getParent()) {
        ENG_LOGW("MenuItemToggle: sub-item ignored: %s already has a parent", item->typeName());
        return;
    }
    m_subItems.emplace_back(item);
    // Only the first sub-item is shown at once; later ones stay without a parent until the index
    // reaches them.
    if (m_subItems.size() == 1) showCurrent();
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_selectedIndex < m_subItems.size() ? m_subItems[m_selectedIndex].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= m_subItems.size()) return;
    if (index == m_selectedIndex && m_shown) return;
    m_selectedIndex = index;
    showCurrent();
}

void MenuItemToggle::showCurrent() {
    MenuItem* next = selectedItem();
    if (m_shown == next) return;
    // Detaches without cleanup, because the sub-item stays in the list and may be shown again.
    if (m_shown) removeChild(m_shown, false);
    m_shown = next;
    if (!next) return;
    addChild(next);
    const Size& s = next->getContentSize();
    setContentSize(s);
    // Position and anchor together centre the sub-item: a size of 80 by 20 puts its middle at (40,
    // 10).
    next->setPosition(Vec2(s.width / 2, s.height / 2));
    next->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Brings a sub-item up to date if it was added after the toggle was disabled.
    next->setEnabled(m_enabled);
}

void MenuItemToggle::activate() {
    if (!m_enabled) return;
    // Advances before the handler is called, so the handler reads the new index. With three
    // sub-items, index 2 goes to (2 + 1) % 3 = 0; with one, the index stays 0 and the handler
    // still runs.
    if (!m_subItems.empty()) setSelectedIndex((m_selectedIndex + 1) % unsigned(m_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (m_shown) m_shown->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (m_shown) m_shown->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const RefPtr<MenuItem>& item : m_subItems) item->setEnabled(enabled);
}

}  // namespace eng

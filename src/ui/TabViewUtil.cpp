/*
 * Keeps the tabs in a list while their buttons sit in one menu and their content layers directly
 * on the bar. A press arrives through onTabSelect, which finds the tab by its button and lets
 * select swap the shown content and update m_current. Button positions are recomputed from the
 * widths and the gap whenever the origin or gap changes.
 */
#include "ui/TabViewUtil.h"

#include <algorithm>

using namespace eng;

TabViewUtil* TabViewUtil::create() {
    return createRef<TabViewUtil>();
}

bool TabViewUtil::init() {
    if (!Layer::init()) return false;
    m_menu = Menu::create();
    m_menu->setAnchorPoint(Vec2(0, 0));
    m_menu->setPosition(m_origin);
    addChild(m_menu);
    return true;
}

void TabViewUtil::addTab(TabUtil* tab) {
    if (!tab || indexFromTab(tab) >= 0) return;
    MenuItemSprite* button = tab->getButton();
    button->setAnchorPoint(Vec2(0, 0));
    // Read before push_back, so the count is the new tab's own index: after widths 100 and 80 with
    // gap 5, the third button lands at 190.
    button->setPosition(Vec2(float(getTabPositionX(getTabCount())), 0));
    tab->getArea()->setAnchorPoint(Vec2(0, 0));
    tab->getArea()->setPosition(Vec2(10000, 10000));
    m_menu->addChild(button);
    addChild(tab->getArea());
    m_tabs.push_back(tab);
    // Must follow push_back: the list has to hold its reference before the tab gives up its own.
    tab->releaseSelfReference();
    if (m_tabs.size() == 1) {
        tab->onSelected();
        m_current = 0;
    } else {
        tab->onUnselected();
    }
}

void TabViewUtil::select(int index) {
    // Without the check for the current index, the same tab would be selected and then unselected,
    // hiding its content.
    if (index == m_current || !getTabAt(index)) return;
    TabUtil* previous = getCurrentTab();
    m_tabs[size_t(index)]->onSelected();
    if (previous) previous->onUnselected();
    m_current = index;
}

void TabViewUtil::onTabSelect(Ref* sender) {
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i]->getButton() == sender) {
            select(int(i));
            return;
        }
}

TabUtil* TabViewUtil::getCurrentTab() const {
    return getTabAt(m_current);
}

TabUtil* TabViewUtil::getTabAt(int index) const {
    if (index < 0 || index >= getTabCount()) return nullptr;
    return m_tabs[size_t(index)].get();
}

int TabViewUtil::indexFromTab(const TabUtil* tab) const {
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].get() == tab) return int(i);
    return -1;
}

int TabViewUtil::getTabPositionX(int n) const {
    int sum = 0;
    const int count = std::min(std::max(n, 0), getTabCount());
    // The sum is cut to an integer after each width, so two widths of 10.5 give 20, not 21.
    for (int i = 0; i < count; ++i) sum = int(sum + m_tabs[size_t(i)]->getButton()->getContentSize().width);
    return int(sum + n * m_gap);
}

void TabViewUtil::setTabPosition(const Vec2& origin) {
    m_origin = origin;
    updateGui();
}

void TabViewUtil::setTabGap(float gap) {
    m_gap = gap;
    updateGui();
}

void TabViewUtil::updateGui() {
    m_menu->setAnchorPoint(Vec2(0, 0));
    m_menu->setPosition(m_origin);
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        MenuItemSprite* button = m_tabs[i]->getButton();
        button->setAnchorPoint(Vec2(0, 0));
        button->setPosition(Vec2(float(getTabPositionX(int(i))), 0));
        m_tabs[i]->getArea()->setAnchorPoint(Vec2(0, 0));
        // Unselected areas come back to the origin too, but stay unseen because their visibility
        // and touch flags are not changed here.
        m_tabs[i]->getArea()->setPosition(Vec2(0, 0));
    }
}

void TabViewUtil::disableTab(int n) {
    TabUtil* tab = getTabAt(n);
    if (!tab) return;
    tab->getButton()->setVisible(false);
    if (n != m_current && m_current >= 0) return;
    // The search starts from the left, not from n: hiding current tab 2 selects tab 0 if its
    // button is visible. When no other button is visible, the selection stays as it was.
    for (int i = 0; i < getTabCount(); ++i)
        if (i != n && m_tabs[size_t(i)]->getButton()->isVisible()) {
            select(i);
            return;
        }
}

#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"
#include "ui/TabUtil.h"

// A horizontal bar of tabs, left to right in the order added, with at most one current tab
// whose content shows. The tab buttons call their owner's selector; the owner passes the sender
// on to onTabSelect.
class TabViewUtil : public eng::Layer {
public:
    static TabViewUtil* create();
    bool init() override;
    const char* typeName() const override { return "TabViewUtil"; }

    // The menu of the tab buttons (owners set its touch priority).
    eng::Menu* getMenu() const { return m_menu; }
    // The first tab added becomes current; later ones start unselected. The bar keeps the tab.
    void addTab(TabUtil* tab);
    // Makes the tab whose button is `sender` current; anything else is ignored.
    void onTabSelect(eng::Ref* sender);
    TabUtil* getCurrentTab() const;
    int getCurrentIndex() const { return m_current; }
    int getTabCount() const { return static_cast<int>(m_tabs.size()); }
    TabUtil* getTabAt(int index) const;
    int indexFromTab(const TabUtil* tab) const;
    // Left edge of button n: the first n widths summed as integers, plus n gaps.
    int getTabPositionX(int n) const;
    void setTabPosition(const eng::Vec2& origin);
    void setTabGap(float gap);
    void updateGui();
    // Hides button n; when it was current the next shown tab becomes current.
    void disableTab(int n);

private:
    void select(int index);

    std::vector<eng::RefPtr<TabUtil>> m_tabs;
    eng::Menu* m_menu = nullptr;  // child
    eng::Vec2 m_origin;
    float m_gap = 0;
    int m_current = -1;
};

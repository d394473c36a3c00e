/*
 * Adds a remembered pick to a menu of items. A touch changes the looks at once in onTouchBegan,
 * while onTouchEnded activates the item and stores it in m_lastSelected. That reference decides
 * which look the next touch clears and whether onEnter picks a default.
 */
#include "ui/RadioMenu.h"

using namespace eng;

RadioMenu* RadioMenu::create() {
    return createWithArray({});
}

RadioMenu* RadioMenu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

RadioMenu* RadioMenu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new RadioMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool RadioMenu::onTouchBegan(Touch* touch) {
    if (m_state != State::WAITING || !m_enabled || !isVisibleOnStage()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_selectedItem.reset(item);
    m_state = State::TRACKING_TOUCH;
    // The item is still tracked and will be activated; just the look changes are left out.
    if (m_noCheck) return true;
    if (item->isSelected())
        item->unselected();
    else
        item->selected();
    // The same item is left out, or its toggle above would be undone.
    if (m_lastSelected && m_lastSelected.get() != item) m_lastSelected->unselected();
    return true;
}

void RadioMenu::onTouchEnded(Touch* /*touch*/) {
    if (m_state != State::TRACKING_TOUCH) return;
    // The local reference keeps the item alive should its own callback take it out of the menu.
    RefPtr<MenuItem> item = m_selectedItem;
    m_selectedItem.reset();
    m_state = State::WAITING;
    if (!item) return;
    item->activate();
    // Stored after activation, so during the callback getLastSelectItem still returns the previous
    // pick.
    m_lastSelected = item;
}

void RadioMenu::onEnter() {
    Menu::onEnter();
    if (m_lastSelected) return;
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            // Changes the look without activating, so no callback runs for this default.
            item->selected();
            m_lastSelected = item;
            return;
        }
}

void RadioMenu::setSelectItem(MenuItem* item) {
    // Useful between touch and release; the next onTouchBegan replaces it, and null makes the
    // release activate nothing.
    m_selectedItem.reset(item);
}

void RadioMenu::setLastSelectItem(MenuItem* item) {
    // Neither item's look changes here; callers set that themselves.
    m_lastSelected = item;
}

void RadioMenu::unSelectedAllItem() {
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) item->unselected();
}

void RadioMenu::removeChild(Node* child, bool cleanup) {
    // An item that leaves the menu is no longer the one picked.
    if (child && child == m_lastSelected.get()) m_lastSelected.reset();
    Menu::removeChild(child, cleanup);
}

/*
 * Remembers where a touch began and activates the selected item only if it ends close by.
 */
#include "lobby/TapMenu.h"

#include <cmath>

#include "engine/input/Touch.h"

using namespace eng;

TapMenu* TapMenu::create() {
    return createRef<TapMenu>();
}

bool TapMenu::onTouchBegan(Touch* touch) {
    m_start = touch->getLocation();
    return Menu::onTouchBegan(touch);
}

void TapMenu::onTouchEnded(Touch* touch) {
    m_end = touch->getLocation();
    if (m_state != State::TRACKING_TOUCH) return;
    RefPtr<MenuItem> item = m_selectedItem;
    // Selection and state are reset before activation, so the item's callback finds the menu idle;
    // the local reference keeps the item alive.
    m_selectedItem.reset();
    m_state = State::WAITING;
    if (!item) return;
    item->unselected();
    if (std::fabs(m_start.x - m_end.x) <= kTapDistance && std::fabs(m_start.y - m_end.y) <= kTapDistance)
        item->activate();
}

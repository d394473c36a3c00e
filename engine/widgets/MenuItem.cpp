/*
 * Keeps the enabled and selected flags and the weakly held target with its selector, and turns an
 * activation into a call to that handler. init forwards to initWithTarget, which stores the
 * handler and resets both flags; setTarget may swap the handler later.
 */
#include "engine/widgets/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create() {
    return createRef<MenuItem>();
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    MenuItem* item = create();
    if (item) item->setTarget(target, selector);
    return item;
}

bool MenuItem::init() {
    return initWithTarget(nullptr, nullptr);
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTarget(target, selector);
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::describe(std::string& out) const {
    if (!m_enabled) out += " enabled=0";
    if (m_selected) out += " selected=1";
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    m_target.reset(target);
    m_selector = selector;
}

void MenuItem::activate() {
    if (!m_enabled || !m_selector) return;
    Ref* target = m_target.get();
    if (!target) return;
    // The handler may remove this item or its menu.
    RefPtr<MenuItem> keepSelf(this);
    // Holds the target for the length of the call, since the handler may drop the last other
    // reference to the object it is running on.
    RefPtr<Ref> keepTarget(target);
    (target->*m_selector)(this);
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

}  // namespace eng

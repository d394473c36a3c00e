/*
 * Adds a label child and a press zoom to the menu item. setLabel makes the node a child and gives
 * its size to the item, which sets the hit area. selected and unselected run tagged scale actions
 * to 1.2 times m_originalScale and back to it, while setEnabled swaps the label's colour and saves
 * the old one for when the item is enabled again.
 */
#include "engine/widgets/MenuItemLabel.h"

#include "engine/actions/ActionIntervals.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"

namespace eng {

MenuItemLabel* MenuItemLabel::create(Node* label) {
    return create(label, nullptr, nullptr);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::init() {
    return initWithLabel(nullptr, nullptr, nullptr);
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, SEL_MenuHandler selector) {
    if (!MenuItem::initWithTarget(target, selector)) return false;
    m_originalScale = 1;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == m_label.get()) return;
    if (label && label->getParent()) {
        ENG_LOGW("MenuItemLabel: label ignored: %s already has a parent", label->typeName());
        return;
    }
    if (m_label) removeChild(m_label.get(), true);
    m_label.reset(label);
    if (!label) return;
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(0, 0));
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    auto* label = dynamic_cast<Label*>(m_label.get());
    if (!label) return;
    label->setString(text);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    m_disabledColor = color;
    if (!m_enabled && m_label) m_label->setColor(color);
}

void MenuItemLabel::activate() {
    if (!m_enabled) return;
    // Stops the zoom and puts the scale back before the handler runs, so the handler finds the
    // item at its resting size.
    stopActionByTag(kZoomActionTag);
    setScale(m_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!m_enabled) return;
    MenuItem::selected();
    // A zoom still running means the scale is between values, so the stored original is kept.
    // Pressed at 1.1 while shrinking back to 1, the item aims for 1.2; reading the scale there
    // would make it 1.32.
    if (getActionByTag(kZoomActionTag)) {
        stopActionByTag(kZoomActionTag);
    } else {
        m_originalScale = getScale();
    }
    Action* zoom = ScaleTo::create(0.1f, m_originalScale * 1.2f);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::unselected() {
    if (!m_enabled) return;
    MenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(0.1f, m_originalScale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change: disabling twice would otherwise save the disabled colour as the
    // one to restore.
    if (m_enabled != enabled && m_label) {
        if (!enabled) {
            m_colorBeforeDisabled = m_label->getColor();
            m_label->setColor(m_disabledColor);
        } else {
            m_label->setColor(m_colorBeforeDisabled);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace eng

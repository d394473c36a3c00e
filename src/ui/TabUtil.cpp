/*
 * Builds a tab's button and content layer and flips the pair between two opposite states: content
 * shown with the button disabled, or content hidden with the button enabled.
 */
#include "ui/TabUtil.h"

#include "engine/sprites/Sprite.h"

using namespace eng;

// The delegated constructor uses one sprite for both normal and pressed, so the body then replaces
// the pressed one. A null path becomes "" because a std::string cannot be built from null.
TabUtil::TabUtil(const char* normalImage, const char* selectedImage, Ref* target, SEL_MenuHandler selector)
    : TabUtil(Sprite::create(normalImage ? normalImage : ""),
              Sprite::create(selectedImage ? selectedImage : ""), target, selector) {
    // Pressed shows a second copy of the normal image.
    m_button->setSelectedImage(Sprite::create(normalImage ? normalImage : ""));
}

TabUtil::TabUtil(Node* normal, Node* selectedLook, Ref* target, SEL_MenuHandler selector) {
    m_button = MenuItemSprite::create(normal, normal, selectedLook, target, selector);
    m_area = Layer::create();
}

TabUtil::~TabUtil() = default;

void TabUtil::onSelected() {
    m_area->setPosition(Vec2(0, 0));
    m_area->setVisible(true);
    m_area->setTouchEnabled(true);
    m_selected = true;
    m_button->setEnabled(false);
}

void TabUtil::onUnselected() {
    m_area->setPosition(Vec2(10000, 10000));
    m_area->setVisible(false);
    m_area->setTouchEnabled(false);
    m_selected = false;
    m_button->setEnabled(true);
}

void TabUtil::releaseSelfReference() {
    if (!m_ownsSelf) return;
    // Cleared before release(), which may destroy the tab; no member may be touched after that
    // call.
    m_ownsSelf = false;
    release();
}

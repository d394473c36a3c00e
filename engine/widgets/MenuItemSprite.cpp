/*
 * Draws a menu item by keeping up to three nodes as children and making one of them visible at a
 * time. The setters pass through replaceImage, which handles parenting and shared nodes, and then
 * through updateImagesVisibility, which picks the look from the enabled and selected flags. The
 * press and enable overrides change the flag in the base class first and refresh the visibility
 * after. MenuItemImage builds its looks as sprites from names or frames and leaves the rest to the
 * same path.
 */
#include "engine/widgets/MenuItemSprite.h"

#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::init() {
    return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    // Must come first, as it sets the enabled and selected flags that each image setter reads when
    // it refreshes the visibility.
    if (!MenuItem::initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (image == slot.get()) return;
    // A node that is already a child of this item is let through, so the same node can fill a
    // second slot. A refused node leaves the slot as it was.
    if (image && image->getParent() && image->getParent() != this) {
        ENG_LOGW("MenuItemSprite: look ignored: %s already has another parent", image->typeName());
        return;
    }
    // Keeps the old look alive after the slot lets go of it, so that it can still be compared and
    // removed below.
    RefPtr<Node> old = slot;
    slot.reset(image);
    Node* o = old.get();
    // The old look leaves the item only when no slot holds it any more; the slot has to be updated
    // before this test. With node A as both normal and selected look, replacing the selected one
    // keeps A as a child for the normal slot.
    if (o && o != m_normalImage.get() && o != m_selectedImage.get() && o != m_disabledImage.get())
        removeChild(o, true);
    if (image) {
        if (image->getParent() != this) addChild(image);
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    // Reads the slot and not the argument, because replaceImage may have refused the new node.
    // With the slot empty, the item keeps its previous size and so its hit area.
    if (m_normalImage) setContentSize(m_normalImage->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal look is the fallback in each state. If it is missing too, shown stays null and
    // the other looks are hidden.
    Node* shown = m_normalImage.get();
    if (!m_enabled) {
        if (m_disabledImage) shown = m_disabledImage.get();
    } else if (m_selected && m_selectedImage) {
        shown = m_selectedImage.get();
    }
    // Compares nodes and not slots, so a node that fills several slots gets the same answer each
    // time and is not hidden again by a later slot.
    for (Node* look : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()})
        if (look) look->setVisible(look == shown);
}

// ---------------------------------------------------------------- MenuItemImage

namespace {

// An empty name gives null, which leaves that slot empty instead of asking for a sprite without a
// name.
Node* spriteNamed(const std::string& name) {
    return name.empty() ? nullptr : Sprite::create(name);
}

}  // namespace

MenuItemImage* MenuItemImage::create() {
    return createRef<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, std::string(), nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItemImage();
    if (!item->initWithNames(normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::init() {
    return initWithNames(std::string(), std::string(), std::string(), nullptr, nullptr);
}

bool MenuItemImage::initWithNames(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    return initWithNormalSprite(spriteNamed(normal), spriteNamed(selected), spriteNamed(disabled), target,
                                selector);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // Each call makes a new sprite, so the previous normal look is replaced even when the frame is
    // the same, and the item's size is taken again from the new one.
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace eng

/*
 * Draws a side-bet button whose pictures sit in larger empty holder nodes, because the holder's
 * size sets the touch area. setStatus rebuilds the normal holder from the stored image names and
 * decides the label's colour and visibility, and the width cap and the release of a press both go
 * back through it. The names and the label must therefore exist before its first call, as create
 * arranges.
 */
#include "games/bacay/BaCayBtn.h"

#include <algorithm>

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "ui/StringUtil.h"

using namespace eng;

Node* BaCayBtn::padded(const std::string& image) const {
    // Twice the picture's size: a larger touch area, but never wider than the room given.
    Sprite* picture = Sprite::create(image);
    const Size s = picture->getContentSize();
    Node* holder = Node::create();
    // A 60 x 40 picture gets a 120 x 80 holder without a cap and a 90 x 80 one with a cap of 90;
    // the picture stays centred in either.
    const float width = m_maxTouchWidth > 0 ? std::min(s.width * 2, m_maxTouchWidth) : s.width * 2;
    holder->setContentSize(Size(width, s.height * 2));
    picture->setPosition(width / 2, s.height);
    holder->addChild(picture);
    return holder;
}

BaCayBtn* BaCayBtn::create(const std::string& normal, const std::string& selected,
                           const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    BaCayBtn* button = createRef<BaCayBtn>();
    button->initWithNormalSprite(button->padded(normal), button->padded(selected), button->padded(disabled),
                                 target, selector);
    button->m_normalImage = normal;
    button->m_selectedImage = selected;
    button->m_disabledImage = disabled;
    const Size s = button->getContentSize();
    button->m_label = Label::create("100", "fonts/UTMNeoSansIntel.ttf", 20);
    button->m_label->setPosition(s.width / 2, s.height / 2);
    button->addChild(button->m_label, 10, kLabelTag);
    button->setStatus(0);
    return button;
}

void BaCayBtn::setMaxTouchWidth(float width) {
    m_maxTouchWidth = width;
    // The holders have their size fixed when built, so a new cap needs new ones. They are replaced
    // before setStatus because status 2 copies the button's current content size.
    setNormalImage(padded(m_status == 1 ? m_selectedImage : m_normalImage));
    setSelectedImage(padded(m_selectedImage));
    setDisabledImage(padded(m_disabledImage));
    setStatus(m_status);
    m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void BaCayBtn::colourLabel() {
    m_label->setColor(m_status == 0 ? Color3B(255, 255, 255) : Color3B(255, 255, 0));
}

void BaCayBtn::setStatus(int status) {
    stopAllActions();
    m_label->setVisible(true);
    m_status = status;
    switch (status) {
        case 0:
            setNormalImage(padded(m_normalImage));
            break;
        case 1:
            setNormalImage(padded(m_selectedImage));
            break;
        case 2: {
            Node* empty = Node::create();
            // The empty node keeps the button's size although nothing is drawn.
            empty->setContentSize(getContentSize());
            setNormalImage(empty);
            m_label->setVisible(false);
            break;
        }
        // Other values keep the current picture, yet are still stored and turn the label yellow.
        default:
            break;
    }
    colourLabel();
}

void BaCayBtn::setBet(int64_t amount) {
    m_label->setString(StringUtil::formatMoneyNumber(amount, 3));
}

void BaCayBtn::selected() {
    MenuItemSprite::selected();
    m_label->setColor(Color3B(255, 255, 0));
}

void BaCayBtn::unselected() {
    MenuItemSprite::unselected();
    colourLabel();
    // Reapplies the status look after the base class has handled the release, which also stops
    // actions running on the button.
    setStatus(m_status);
}
